#pragma once

/// Runs the body of a host's main(). What it throws becomes a line on the standard error stream and a failing exit
/// status, and a peer that hangs up does not kill the process.
int runProgram(int (*body)(int argc, char** argv), int argc, char** argv);
