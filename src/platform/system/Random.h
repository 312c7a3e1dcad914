#pragma once

#include <cstdint>

namespace engine
{
/// A uniform 32-bit number: unpredictable, unless the System was given a seed. For the main thread.
std::uint32_t randomNumber();
} // namespace engine
