#pragma once

#include <cstdio>
#include <cstdlib>

/// Ends a fuzzer's run, which keeps the input, if a promise of the code under test is broken.
inline void require(bool isKept, const char* promise)
{
    if (isKept)
        return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}
