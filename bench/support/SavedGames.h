#pragma once

/// Two saved games to compare: a young one with 100 races of each kind, and an old one with 100,000.

#include "tests/support/TemporaryDirectory.h"

class SavedGames
{
public:
    SavedGames();

    [[nodiscard]] std::filesystem::path young() const { return directory.path() / "young"; }
    [[nodiscard]] static std::filesystem::path old();

private:
    TemporaryDirectory directory;
};
