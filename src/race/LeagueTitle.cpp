/*
 * Builds a row by appending the badge and then the heading; the badge keeps its height whatever
 * the font size, and the heading is the league's name unless the caller gives another.
 */
#include "race/LeagueTitle.h"

#include "platform/scene/Label.h"
#include "shell/Layout.h"
#include "shell/Style.h"

using namespace engine;

LeagueTitle::LeagueTitle(League league) : LeagueTitle(league, nameOf(league), 9) {}

LeagueTitle::LeagueTitle(League league, const std::string& heading, double fontSize)
{
    append<Sprite>({.height = badgeHeight()}, badgeOf(league));
    append<Label>({}, heading, Fonts::BOLD, Layout::fit(fontSize));
}

double LeagueTitle::badgeHeight()
{
    return Layout::across(0.0235);
}
