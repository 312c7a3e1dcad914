#pragma once

#include <string>

/// The Graph reply of a Facebook login that stands for whoever is using this computer. Its id is the same for every
/// data directory, so a new installation finds the profile that an earlier one has linked.
std::string desktopIdentity();
