/*
 * Turns SOURCE_DIR, which the build has to define, into a path.
 */
#include "tests/support/SourceTree.h"

std::filesystem::path sourceDirectory()
{
    return SOURCE_DIR;
}
