#pragma once

#include "hosts/drive/Event.h"
#include "hosts/drive/ScreenContents.h"

/// The answers of quindle-drive, each one line of JSON.
namespace Answers
{
inline constexpr auto NOTHING = "{}";
inline constexpr auto QUIT = R"({"quit": true})";

std::string error(const std::string& message);
std::string text(const std::string& text);
std::string screen(const ScreenContents& contents);
std::string events(const std::vector<Event>& events);
} // namespace Answers
