#pragma once

#include "platform/system/Files.h"
#include "tests/support/TestGame.h"

#include <gmock/gmock.h>

/// The fixture of a test that plays the game. Whatever else it checks, no resource may have been missing.
class PlayTest : public testing::Test, protected TestGame
{
protected:
    void TearDown() override { EXPECT_THAT(engine::files().missing(), testing::IsEmpty()); }
};
