#pragma once

#include <filesystem>

/// The root of the checkout that the tests were built from, for finding their data files.
std::filesystem::path sourceDirectory();
