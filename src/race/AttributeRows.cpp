/*
 * Turns a runner's attributes into the texts and bar percentages that the attribute table
 * describes.
 */
#include "race/AttributeRows.h"

#include "data/Text.h"

std::string formText(const RecentForm& form, std::string_view separator, int racesRun)
{
    std::string letters;
    for (int race = 0; race < std::ssize(form); ++race)
    {
        if (race > 0)
            letters += separator;
        // Races not yet run are sorted out before the form is read. With two run, a win and a
        // loss, and "-" between, the text starts "W-L-_".
        if (race >= racesRun)
            letters += '_';
        else
            letters += form[race] == RACE_WON ? 'W' : 'L';
    }
    return letters;
}

double Gauge::percent(const Attributes& runner) const
{
    // A top speed of 40 on the scale from 29 to 48 gives 1100 / 19, about 57.9. Values off the
    // scale fall outside 0 to 100; ProgressBar limits them.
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
        return formText(runner.recentForm, "-");
    return Track{.type = runner.trackPreference}.getTrackType();
}
