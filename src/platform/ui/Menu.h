#pragma once

/// Buttons, icons and texts side by side, each centred on the same line. The menu is as large as its items
/// together and anchored at its centre; its colour and opacity apply to all of them.

#include "platform/scene/Node.h"

namespace engine
{

class Menu : public Node
{
public:
    explicit Menu(double gap = 5);

    /// Builds an item and puts it at the right end. The position in `place` is not used.
    template <typename T, typename... Arguments>
    T& append(const Place& place, Arguments&&... arguments)
    {
        T& item = add<T>(place, std::forward<Arguments>(arguments)...);
        items.push_back(&item);
        align();
        return item;
    }

    /// Lines the items up again, after one of them has changed its size.
    void align();

private:
    double gap;
    std::vector<Node*> items;
};

} // namespace engine
