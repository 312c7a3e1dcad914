/*
 * Gives a finished scene to the director to replace the current one.
 */
#include "shell/Routes.h"

#include "platform/scene/Director.h"

void showScene(ScenePtr scene, engine::Transition transition)
{
    engine::director().replaceScene(std::move(scene), transition);
}
