// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/PercentLetters.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPoint>

#include <algorithm>

namespace {

// Any pixel value would do: inverting flips the same bits of every covered pixel.
constexpr QRgb Blank = 0xff000000;

} // namespace

void PercentLetters::invert(QImage &image, const QFont &font, const QString &text)
{
    if (font != m_font) {
        m_font = font;
        m_kept.clear();
    }
    const Letters &letters = lettersOf(text);
    const int left = (image.width() + 1 - letters.advance) / 2;
    const int top = (image.height() + 1 - letters.height) / 2;
    for (const Run &run : letters.runs) {
        const int y = top + run.y;
        if (y < 0 || y >= image.height())
            continue;
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        const int last = std::min(image.width() - 1, left + run.last);
        for (int x = std::max(0, left + run.first); x <= last; ++x)
            row[x] ^= letters.flip;
    }
}

const PercentLetters::Letters &PercentLetters::lettersOf(const QString &text)
{
    auto kept = m_kept.find(text);
    if (kept == m_kept.end())
        kept = m_kept.insert(text, draw(text));
    return *kept;
}

// Written once the way a painter writes it into a picture, with room around for letters that
// reach past their advance or their line, and read back pixel by pixel.
PercentLetters::Letters PercentLetters::draw(const QString &text) const
{
    QFont crisp = m_font;
    crisp.setStyleStrategy(QFont::NoAntialias);
    // Measured as a painter on a picture measures.
    const QImage measuring(1, 1, QImage::Format_RGB32);
    const QFontMetrics metrics(crisp, &measuring);
    Letters letters;
    letters.advance = metrics.horizontalAdvance(text);
    letters.height = metrics.height();

    const int margin = letters.height;
    QImage sheet(letters.advance + 2 * margin, letters.height + 2 * margin, QImage::Format_RGB32);
    if (sheet.isNull())
        return letters;
    sheet.fill(Blank);
    {
        QPainter painter(&sheet);
        painter.setFont(crisp);
        painter.setPen(Qt::white);
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.drawText(QPoint(margin, margin + metrics.ascent()), text);
    }
    for (int y = 0; y < sheet.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(sheet.constScanLine(y));
        for (int x = 0; x < sheet.width(); ++x) {
            if (row[x] == Blank)
                continue;
            letters.flip = row[x] ^ Blank;
            const int first = x;
            while (x + 1 < sheet.width() && row[x + 1] == row[first])
                ++x;
            letters.runs.push_back({y - margin, first - margin, x - margin});
        }
    }
    return letters;
}
