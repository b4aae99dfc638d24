// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FolderCheck.h"

#include "BuiltinPictures.h"
#include "FolderEntries.h"
#include "PicturePlace.h"
#include "PicturePlaces.h"
#include "ThreadCpuClock.h"
#include "WorkingFolder.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(FolderCheck)
};

// A question slower than this to show freezes the window noticeably.
constexpr qint64 SlowQuestionMilliseconds = 1000;

// How much faster the reference machine is than this one, measured by the decode of a fixed
// picture, the built-in title banner, which took ReferenceBannerNanoseconds there.
double referenceScale()
{
    constexpr qint64 ReferenceBannerNanoseconds = 610'000;
    qint64 fastest = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 5; ++run) {
        const ThreadCpuClock clock;
        BuiltinPictures::picture(BuiltinPictures::Jpeg::TitleBanner)
            .decoded(PicturePlaces::UpperTitleBanner.control.size());
        fastest = std::min(fastest, clock.elapsed());
    }
    return double(ReferenceBannerNanoseconds) / double(std::max<qint64>(fastest, 1));
}

// The mean difference of the channels of `corner`'s top-left pixels from `marker`'s. JPEG's
// own noise even at quality 30 stays far below VisibleDifference (the corners zarnivo-set draws
// differ by 6, a white corner by 125).
constexpr double VisibleDifference = 24;

double cornerDifference(const QImage &corner, const QImage &marker)
{
    if (corner.width() < marker.width() || corner.height() < marker.height())
        return 255;
    long long sum = 0;
    for (int y = 0; y < marker.height(); ++y) {
        for (int x = 0; x < marker.width(); ++x) {
            const QRgb a = corner.pixel(x, y);
            const QRgb b = marker.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b));
        }
    }
    return double(sum) / (3.0 * marker.width() * marker.height());
}

const QImage &markerPicture()
{
    static const QImage marker = BuiltinPictures::picture(BuiltinPictures::Jpeg::Marker)
                                     .decoded(PicturePlaces::Marker.design);
    return marker;
}

// The summary of a folder that is not ready.
QString notReadySummary(qsizetype problems, qsizetype notes)
{
    const QString stopping = Texts::tr("%n problems can stop a test or show the error box in class",
                                       nullptr, int(problems));
    if (notes == 0)
        return Texts::tr("Not ready: %1.").arg(stopping);
    return Texts::tr("Not ready: %1; %2 above.")
        .arg(stopping, Texts::tr("%n more notes", nullptr, int(notes)));
}

} // namespace

void FolderCheck::judgeQuestion(int question, const QList<PictureLook> &looks, double scale)
{
    const QString name = Texts::tr("question %1").arg(question);
    qint64 nanoseconds = 0;
    for (const PictureLook &look : looks)
        nanoseconds += look.cpuNanoseconds;
    const qint64 milliseconds = qRound64(double(nanoseconds) * scale / 1e6);
    m_questionMilliseconds.append(milliseconds);
    if (milliseconds > SlowQuestionMilliseconds)
        m_findings.append({name,
                           Texts::tr("its eight pictures take about %1 s to decode, during which "
                                     "the window answers nothing; zarnivo-check --fix rewrites "
                                     "them so that they show at once, every pixel the same")
                               .arg(double(milliseconds) / 1000.0, 0, 'f', 1),
                           false, true});
    // The marker covers the right answer's corner, so the wrong answers' corners must look
    // like it. The first answer is the right one.
    QStringList giveAway;
    for (qsizetype k = 2; k < looks.size(); ++k) {
        if (!looks[k].shown.isNull() &&
            cornerDifference(looks[k].shown, markerPicture()) > VisibleDifference)
            giveAway << PicturePlaces::answerFile(question, int(k));
    }
    if (!giveAway.isEmpty())
        m_findings.append({name,
                           Texts::tr("the top-left corners of %1 differ from the marker that "
                                     "covers the right answer's corner, so the pupil sees which "
                                     "tile is right; give every answer picture the decorative "
                                     "frame's corner (as zarnivo-set draws it)")
                               .arg(giveAway.join(QStringLiteral(", "))),
                           false, true});
}

FolderCheck::FolderCheck(const QString &folder)
{
    // The program names its files relative to its working folder, and so does its error box.
    const WorkingFolder directory(folder);
    if (!directory.failure().isEmpty()) {
        m_failure = Texts::tr("cannot enter %1: %2").arg(folder, directory.failure());
        return;
    }
    const FolderEntries entries;
    if (!entries.listFailure().isEmpty())
        m_findings.append({folder, Texts::tr("cannot be listed (%1): its files were read by "
                                             "name, as the program reads them, but names "
                                             "written in other letter case could not be "
                                             "looked for")
                                       .arg(entries.listFailure())});
    const double scale = referenceScale();
    const QList<PicturePlace> places = picturePlaces();
    constexpr int PerQuestion = PicturePlaces::AnswerFileCount + 1;
    for (qsizetype first = 0; first < places.size(); first += PerQuestion) {
        QList<PictureLook> looks;
        for (qsizetype at = first; at < std::min(places.size(), first + PerQuestion); ++at)
            m_findings += checkPicture(places[at], entries, looks.emplace_back());
        if (looks.size() == PerQuestion)
            judgeQuestion(int(first / PerQuestion) + 1, looks, scale);
    }
}

bool FolderCheck::isReady() const
{
    return std::none_of(m_findings.cbegin(), m_findings.cend(),
                        [](const Finding &finding) { return finding.stopsTest; });
}

QStringList FolderCheck::report() const
{
    QStringList lines;
    for (const Finding &finding : m_findings)
        lines << finding.file +
                     (finding.warning ? Texts::tr(": warning: ") : QStringLiteral(": ")) +
                     finding.text;
    const auto stopping = std::count_if(m_findings.cbegin(), m_findings.cend(),
                                        [](const Finding &finding) { return finding.stopsTest; });
    const qsizetype notes = m_findings.size() - stopping;
    if (m_findings.isEmpty())
        lines << Texts::tr("Ready for a test: all %1 question files and both artwork files "
                           "are in order.")
                     .arg(PicturePlaces::QuestionCount * (PicturePlaces::AnswerFileCount + 1));
    else if (stopping == 0)
        lines << Texts::tr("Ready for a test: no test stops on a picture; %n notes above.", nullptr,
                           int(notes));
    else
        lines << notReadySummary(stopping, notes);
    return lines;
}
