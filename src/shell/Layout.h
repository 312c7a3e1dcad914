#pragma once

/// Where things go on a screen of any shape. Places and sizes are fractions of one of two areas:
///
///     add<Sprite>({.at = Layout::screen().at(0.5, 0.64), .size = Layout::box().part(0.7, 0.5)}, image);

#include "platform/scene/Sprite.h"

#include <string>

namespace Layout
{
/// The visible area.
[[nodiscard]] const engine::Rect& screen();

/// As tall as the screen, 1.33 times as wide as that, and centred: where dialogs and panels lay themselves out.
[[nodiscard]] engine::Rect box();

/// Wider than a 4:3 tablet.
[[nodiscard]] bool isWide();

/// The same test with the width over the height taken in single precision, as the stable's team pages and markets
/// take it: there a window of 1340 by 1000 is already wide.
[[nodiscard]] bool isWideInSinglePrecision();

/// The file of a card that is drawn in two shapes: `stem` + "@1x.png" on a screen wider than 3:2, else "@2x.png".
[[nodiscard]] std::string cardForScreen(const std::string& stem);

/// A font size or a length, made smaller on screens longer than 16:9, which have less height to give.
[[nodiscard]] double fit(double points);

/// That fraction of the screen's width, fitted: for what keeps its shape on every screen.
[[nodiscard]] double across(double share);

/// The nearest length that is a whole number of pixels, at least one: thin bars then all come out equally thick.
[[nodiscard]] double wholePixels(double points);

/// Of the back button and its like, in a layout that fills `area`.
[[nodiscard]] double roundButtonWidth(const engine::Rect& area = screen());

/// The middles of two choices side by side, as fractions of the screen's width.
struct Columns
{
    double left;
    double right;
};

[[nodiscard]] Columns columns();

/// A 4:3 picture over the whole screen.
engine::Sprite& addBackdrop(engine::Node& parent, const std::string& image, int z = 0);

/// Darkens all that lies behind it.
engine::Sprite& addDimmer(engine::Node& parent, int opacity, int z = 0);
} // namespace Layout

namespace Utils
{
/// Whether the window has fewer pixels than the design size in either direction.
[[nodiscard]] bool isSmallFrameSize();

/// Makes a background 4:3 and as wide as the screen, or wider where that would leave the screen uncovered.
void scaleSprite(engine::Node& background);
} // namespace Utils
