#pragma once

/// One attribute of a runner on screen: its caption at the left edge, its value at the right edge and, if it is a
/// number, its bar from edge to edge below them. Anchored at its centre.

#include "platform/scene/Label.h"
#include "platform/ui/ProgressBar.h"
#include "race/AttributeRows.h"

class AttributeLine : public engine::Node
{
public:
    static constexpr engine::Color VALUE_COLOUR{222, 229, 242};

    struct Style
    {
        engine::Size size;
        const char* valueFont;
        double fontSize;
        double barThickness;
    };

    AttributeLine(Attribute attribute, const Attributes& runner, const Style& style);

    /// Brings the value and the bar up to date.
    void show(const Attributes& runner);

    /// For a screen that words a row in its own way.
    void setCaption(const std::string& text) { caption.setText(text); }
    void setValue(const std::string& text);
    void setValueColour(engine::Color colour) { value.setColor(colour); }

    /// For a row with a bar.
    void setPartTags(int valueTag, int barTag);

private:
    const AttributeRow& row;
    engine::Label& caption;
    engine::Label& value;
    engine::ProgressBar* bar = nullptr;
};
