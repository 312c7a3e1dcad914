#pragma once

/// Points, sizes and rectangles. The origin is bottom left and y points up.

#include <algorithm>

namespace engine
{

struct Vec2
{
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
};

struct Size
{
    double width = 0;
    double height = 0;

    [[nodiscard]] constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    /// The point at these fractions of the width and the height.
    [[nodiscard]] constexpr Vec2 at(double x, double y) const { return {width * x, height * y}; }

    /// The size made of these fractions of the width and the height.
    [[nodiscard]] constexpr Size part(double x, double y) const { return {width * x, height * y}; }

    friend constexpr bool operator==(Size, Size) = default;
    friend constexpr Size operator*(Size size, double factor) { return size.part(factor, factor); }
};

struct Rect
{
    Vec2 origin;
    Size size;

    [[nodiscard]] static constexpr Rect between(Vec2 a, Vec2 b)
    {
        const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
        return {low, {std::max(a.x, b.x) - low.x, std::max(a.y, b.y) - low.y}};
    }

    [[nodiscard]] constexpr double left() const { return origin.x; }
    [[nodiscard]] constexpr double bottom() const { return origin.y; }
    [[nodiscard]] constexpr double right() const { return origin.x + size.width; }
    [[nodiscard]] constexpr double top() const { return origin.y + size.height; }
    [[nodiscard]] constexpr double width() const { return size.width; }
    [[nodiscard]] constexpr double height() const { return size.height; }
    [[nodiscard]] constexpr Vec2 centre() const { return at(0.5, 0.5); }

    /// The point at these fractions of the rectangle, from its bottom left corner.
    [[nodiscard]] constexpr Vec2 at(double x, double y) const { return origin + size.at(x, y); }

    /// The size made of these fractions of the width and the height.
    [[nodiscard]] constexpr Size part(double x, double y) const { return size.part(x, y); }

    /// The inverse of `at`.
    [[nodiscard]] constexpr Vec2 fractionOf(Vec2 point) const
    {
        return {(point.x - left()) / width(), (point.y - bottom()) / height()};
    }

    [[nodiscard]] constexpr bool contains(Vec2 point) const
    {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }

    /// What both cover; its size is empty when they don't overlap.
    [[nodiscard]] constexpr Rect intersection(const Rect& other) const
    {
        const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
        return {low, {std::min(right(), other.right()) - low.x, std::min(top(), other.top()) - low.y}};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// The point of a node that its position refers to, as fractions of its size.
namespace Anchor
{
inline constexpr Vec2 BOTTOM_LEFT{0, 0};
inline constexpr Vec2 BOTTOM{0.5, 0};
inline constexpr Vec2 LEFT{0, 0.5};
inline constexpr Vec2 CENTRE{0.5, 0.5};
inline constexpr Vec2 RIGHT{1, 0.5};
inline constexpr Vec2 TOP_LEFT{0, 1};
inline constexpr Vec2 TOP{0.5, 1};
} // namespace Anchor

} // namespace engine
