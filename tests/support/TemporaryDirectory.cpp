/*
 * Makes a directory with a unique name under the system's temporary one, and deletes it with its
 * contents at the end.
 */
#include "tests/support/TemporaryDirectory.h"

#include <cerrno>
#include <cstdlib>

TemporaryDirectory::TemporaryDirectory()
{
    std::string name = std::filesystem::temp_directory_path() / "quindle-XXXXXX";
    // mkdtemp writes the unique letters over the X's in name itself, so the path is taken from it
    // afterwards.
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot create " + name);
    directory = name;
}

TemporaryDirectory::~TemporaryDirectory()
{
    // With an error code remove_all reports a failure instead of throwing, which would end the
    // program in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
}
