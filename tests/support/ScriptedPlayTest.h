#pragma once

#include "tests/support/PlayTest.h"
#include "tests/support/ScriptedBackend.h"

/// A play test against a backend that can be made to misbehave, in this launch and in later ones.
class ScriptedPlayTest : public PlayTest
{
protected:
    ScriptedPlayTest()
    {
        backend.serve(options.settings);
        backend.serve(engine::buildSettings());
    }

    ScriptedBackend backend;
};
