#pragma once

#include <string>
#include <string_view>

/// The clock that all devices share: whole seconds since 15 September 2016. It is set from the time service once a
/// launch and then runs on the monotonic clock, so changing the device's date or time zone does nothing to it.
namespace Utils
{
double getDiffSeconds();

/// Sets the clock from a reply of the time service. False, with nothing stored, if that holds no usable time.
bool anchorClock(std::string_view timeReply);

/// A reply's date and time as "2018:3:1:5:7:9", or the empty text if it holds no usable time.
std::string getTimeString(std::string_view timeReply);
} // namespace Utils
