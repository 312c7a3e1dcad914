#pragma once

/// Has the game's pictures decoded in the background, roughly in the order a player meets them, so that no screen
/// stutters when it first appears. Of a card that comes in two shapes only the one for this screen is taken.
void preloadImages();
