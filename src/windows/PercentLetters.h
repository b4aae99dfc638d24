// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>

#include <vector>

// The letters a gauge writes by inversion, kept as the pixels they cover. Drawing text is most
// of what composing a new gauge picture costs, and a gauge writes the same hundred and one
// texts over and over: each is drawn once for a font, and inverted from what was kept after.
class PercentLetters
{
public:
    // Inverts every pixel of `image`, a QImage::Format_RGB32 picture, that `text` covers when
    // written aliased in `font`, centred on the font's line. A new font lets the kept texts go.
    void invert(QImage &image, const QFont &font, const QString &text);

private:
    // The columns a row of letters covers, from first to last, relative to the text's top left.
    struct Run
    {
        int y;
        int first;
        int last;
    };

    struct Letters
    {
        int advance = 0;
        int height = 0;
        std::vector<Run> runs;
        // What inverting does to a covered pixel, bit by bit.
        QRgb flip = 0;
    };

    const Letters &lettersOf(const QString &text);
    Letters draw(const QString &text) const;

    QFont m_font;
    QHash<QString, Letters> m_kept;
};
