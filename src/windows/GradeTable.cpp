// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GradeTable.h"

#include "DesignColours.h"

#include <algorithm>
#include <array>

namespace {

struct GradeBand
{
    int lowestScore;
    const char *digits;
    QColor color;
    // The form follows the number: "бал" after 1, "бали" after 2 to 4, "балів" from 5 on.
    const char *word;
    // The word's x position in the main window's client area; TF1::RezClick moves the label there.
    int wordLeft;
};

// Bands by the lowest score each one takes, highest first.
constexpr std::array<GradeBand, 11> Bands = {{
    {100, "11", DesignColours::Lime, "балів", 590},
    {95, "10", DesignColours::Lime, "балів", 590},
    {85, "9", DesignColours::Blue, "балів", 565},
    {80, "8", DesignColours::Blue, "балів", 565},
    {75, "7", DesignColours::Blue, "балів", 565},
    {65, "6", DesignColours::Fuchsia, "балів", 565},
    {55, "5", DesignColours::Fuchsia, "балів", 565},
    {45, "4", DesignColours::Fuchsia, "бали", 570},
    {30, "3", DesignColours::Red, "бали", 570},
    {20, "2", DesignColours::Red, "бали", 570},
    {0, "1", DesignColours::Red, "бал", 585},
}};

} // namespace

Grade gradeForScore(int score)
{
    // The first match is the right one only while the bands descend: 70 fails every band down to
    // 75 and stops at 65, grade 6.
    const auto band = std::find_if(Bands.begin(), Bands.end(), [score](const GradeBand &band) {
        return score >= band.lowestScore;
    });
    // A score below 0 matches no band and takes the last one, grade 1.
    const GradeBand &found = band == Bands.end() ? Bands.back() : *band;
    return {QString::fromUtf8(found.digits), found.color, QString::fromUtf8(found.word),
            found.wordLeft};
}
