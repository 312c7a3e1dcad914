#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

/// A program that a test runs and talks to through its standard streams; its errors come with its output. It is
/// killed when this goes, and also if the test itself dies.
class ChildProcess
{
public:
    struct Outcome
    {
        int status = 0; ///< The exit status, or minus the signal that ended it.
        std::string output;
    };

    /// The first word is the program, which is looked for on the PATH.
    explicit ChildProcess(std::vector<std::string> command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void write(const std::string& text) const;
    /// The next line without its break; empty when the output has ended.
    std::string readLine() const;
    void signal(int number) const;

    /// Ends its input, reads the rest of its output and waits for it to exit.
    Outcome finish();

private:
    pid_t id = -1;
    int socket = -1;
};

/// A program of this build, such as "quindle-drive".
std::filesystem::path builtProgram(const std::string& name);
