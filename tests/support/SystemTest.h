#pragma once

#include "tests/support/TestSystem.h"

#include <gtest/gtest.h>

/// The fixture of a test that needs the store, the files, timers or HTTP.
class SystemTest : public testing::Test, protected TestSystem
{
};
