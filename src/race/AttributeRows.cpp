#include "race/AttributeRows.h"

#include "data/Text.h"

namespace
{

std::string formText(const RecentForm& form)
{
    std::string letters;
    for (const RECENT_PERFORMANCE_RESULT result : form)
    {
        if (!letters.empty())
            letters += '-';
        letters += result == RACE_WON ? 'W' : 'L';
    }
    return letters;
}

} // namespace

double Gauge::percent(const Attributes& runner) const
{
    return (runner.*field - empty) * 100.0 / (full - empty);
}

std::string AttributeRow::caption() const
{
    return text(captionKey);
}

std::string AttributeRow::value(const Attributes& runner) const
{
    if (gauge)
        return printed(gauge->format, runner.*gauge->field);
    if (attribute == Attribute::RecentRaces)
        return formText(runner.recentForm);
    return Track{.type = runner.trackPreference}.getTrackType();
}
