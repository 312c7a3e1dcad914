#pragma once

#include <string>
#include <string_view>

class Driver;

/// Carries out one line of quindle-drive's input and gives its answer, a line of JSON without the line break.
/// A bad command is answered with an error and does nothing. A saved game that cannot be read is thrown on.
std::string runCommand(Driver& driver, std::string_view line);
