#pragma once

#include "multiplayer/Frames.h"
#include "multiplayer/Listeners.h"

/// Turns a decoded frame into the one listener call that it stands for. Codes that nobody listens to, and those of the
/// session itself, lead to no call.
namespace RoomService
{

void deliverResponse(const Listeners& listeners, const response_struct& response);
/// Answers a request that was never sent, with an empty record that carries `result`.
void deliverRefusal(const Listeners& listeners, int requestCode, int result);
/// Only the two binary updates may come by UDP.
void handleNotify(const Listeners& listeners, const notify_struct& notification, bool isUDP);

} // namespace RoomService
