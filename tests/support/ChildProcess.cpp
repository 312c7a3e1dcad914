/*
 * Starts a program with one end of a Unix socket pair as its input, output and errors, and keeps
 * the other end for the test. Because text goes both ways through one socket, finish() can shut
 * down the sending half to end the program's input and still read what it prints up to the end.
 * Once finish() has waited for the process, the id is -1, so signal() and the destructor leave
 * that number alone.
 */
#include "tests/support/ChildProcess.h"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <utility>

namespace
{
constexpr int NOT_FOUND_STATUS = 127;
} // namespace

ChildProcess::ChildProcess(std::vector<std::string> command)
{
    // The extra last element stays null, which is how execvp finds the end of the list.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i)
        arguments[i] = command[i].data();

    std::array<int, 2> ends{};
    // Close-on-exec shuts both original ends in the new program, while the copies made by dup2
    // stay open.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0 || (id = fork()) < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot start " + command.front());
    if (id == 0)
    {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            dup2(ends[1], stream);
        execvp(arguments.front(), arguments.data());
        // Reached only if execvp failed. _exit skips the exit handlers and buffered output that
        // fork copied from the test.
        _exit(NOT_FOUND_STATUS);
    }
    // While the test held this end too, reading would never come to the end of the output.
    close(ends[1]);
    socket = ends[0];
}

ChildProcess::~ChildProcess()
{
    if (id > 0)
    {
        signal(SIGKILL);
        waitpid(id, nullptr, 0);
    }
    close(socket);
}

void ChildProcess::write(const std::string& text) const
{
    send(socket, text.data(), text.size(), MSG_NOSIGNAL);
}

std::string ChildProcess::readLine() const
{
    std::string line;
    // Reads byte by byte, so that whatever follows the line break stays in the socket for the next
    // call or for finish().
    for (char letter = 0; read(socket, &letter, 1) == 1 && letter != '\n';)
        line += letter;
    return line;
}

void ChildProcess::signal(int number) const
{
    if (id > 0)
        kill(id, number);
}

ChildProcess::Outcome ChildProcess::finish()
{
    shutdown(socket, SHUT_WR);
    std::string output;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = read(socket, buffer.data(), buffer.size())) > 0;)
        output.append(buffer.data(), count);

    int status = 0;
    if (id > 0)
        waitpid(std::exchange(id, -1), &status, 0);
    // An exit with 3 gives 3, an end by SIGKILL gives -9.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), output};
}

std::filesystem::path builtProgram(const std::string& name)
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}
