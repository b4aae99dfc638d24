#include "windows/GradeTable.h"

#include <algorithm>
#include <array>

namespace {

struct GradeBand
{
    int lowestScore;
    const char *digits;
    Qt::GlobalColor color;
    const char *word;
    int wordLeft;
};

// Bands by the lowest score each one takes, highest first.
constexpr std::array<GradeBand, 11> Bands = {{
    {100, "11", Qt::green, "балів", 590},
    {95, "10", Qt::green, "балів", 590},
    {85, "9", Qt::blue, "балів", 565},
    {80, "8", Qt::blue, "балів", 565},
    {75, "7", Qt::blue, "балів", 565},
    {65, "6", Qt::magenta, "балів", 565},
    {55, "5", Qt::magenta, "балів", 565},
    {45, "4", Qt::magenta, "бали", 570},
    {30, "3", Qt::red, "бали", 570},
    {20, "2", Qt::red, "бали", 570},
    {0, "1", Qt::red, "бал", 585},
}};

} // namespace

Grade gradeForScore(int score)
{
    const auto band = std::find_if(Bands.begin(), Bands.end(), [score](const GradeBand &band) {
        return score >= band.lowestScore;
    });
    const GradeBand &found = band == Bands.end() ? Bands.back() : *band;
    return {QString::fromUtf8(found.digits), QColor(found.color), QString::fromUtf8(found.word),
            found.wordLeft};
}
