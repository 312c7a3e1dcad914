/*
 * Takes the plate's size from the screen first, so that the heading can then be placed by
 * fractions of the plate.
 */
#include "race/EventPlate.h"

#include "platform/scene/Label.h"
#include "shell/Layout.h"
#include "shell/Style.h"

using namespace engine;

EventPlate::EventPlate(const std::string& heading) : Sprite("StageSelect/event_plate.png")
{
    Node::setSize(Layout::screen().part(SIZE.width, SIZE.height));
    // Dividing by the plate's height turns a screen fraction into one of the plate: 0.097 / 0.245
    // puts the line near 0.896.
    add<Label>({.anchor = Anchor::LEFT, .at = at(0.026, 0.5 + HEADING_RISE / SIZE.height)}, heading, Fonts::BOLD,
               Layout::fit(8.5));
}
