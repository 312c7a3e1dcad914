/*
 * Sets SIGPIPE to be ignored before the body runs, so a write to a closed pipe returns an error
 * instead.
 */
#include "hosts/common/Program.h"

#include "platform/system/Log.h"

#include <csignal>
#include <cstdlib>
#include <exception>

int runProgram(int (*body)(int argc, char** argv), int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    try
    {
        return body(argc, argv);
    }
    catch (const std::exception& error)
    {
        engine::log(error.what());
        return EXIT_FAILURE;
    }
}
