#pragma once

/// A row of pages of which one is shown, changed by tabs, by two arrows and by swiping. A change is instant.
/// It is added to a screen like any child, and puts its tabs, arrows and pages on that screen. The screen then
/// fills each `page`, in screen coordinates.

#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "shell/Style.h"

class PageSlider : public engine::Node
{
public:
    struct Tab
    {
        std::string caption;
        /// Its middle, as a fraction of the screen's width.
        double x = 0;
        std::string icon{};
        double iconHeight = 0;
    };

    /// Sizes are fractions of the screen.
    struct Setup
    {
        std::vector<Tab> tabs;
        double tabY = 0.78;
        double fontSize = 8;
        std::string glow = Art::GOLD_GLOW;
        engine::Size glowSize{0.2, 0.1};
        /// Empty for no underline.
        engine::Size underlineSize{};
        engine::Color underlineColour = Colours::GOLD;
        int pagesZ = 3;
        /// Asked before a tab, an arrow or a swipe acts; without it they always do.
        std::function<bool()> gate{};
    };

    PageSlider(Node& screen, Setup setup);

    [[nodiscard]] Node& page(int index) const { return *entry(index).page; }
    [[nodiscard]] engine::Label& tabCaption(int index) const { return *entry(index).caption; }
    /// Null for a tab without one.
    [[nodiscard]] engine::Sprite* tabIcon(int index) const { return entry(index).icon; }

    [[nodiscard]] int getCurrentPage() const { return currentPage; }

    /// Silent and not gated. An index beyond either end changes nothing.
    void showPage(int index);

protected:
    engine::Claim onTouchBegan(const engine::Touch& touch) override;
    bool onTouchMoved(const engine::Touch& touch) override;

private:
    struct Entry
    {
        Node* page = nullptr;
        Node* tab = nullptr;
        engine::Label* caption = nullptr;
        engine::Sprite* icon = nullptr;
    };

    [[nodiscard]] const Entry& entry(int index) const { return entries.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] int pageCount() const { return static_cast<int>(entries.size()); }
    [[nodiscard]] bool isAllowed() const { return !gate || gate(); }

    void addPage(Node& screen, const Tab& tab, const Setup& setup);
    void addMarkers(Node& screen, const Setup& setup);
    Node& addArrow(Node& screen, double x, int direction);
    void press(int index);
    void slideTo(int index);

    std::function<bool()> gate;
    std::vector<Entry> entries;
    std::vector<Node*> markers;
    Node& leftArrow;
    Node& rightArrow;
    int currentPage = 0;
    bool isSliding = false;
    bool maySwipe = false;
};
