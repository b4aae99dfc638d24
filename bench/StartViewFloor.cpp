// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up: what the start view cannot do without. A window of the main window's
// size whose first paint draws the menu bar's and the status bar's texts in their fonts and the
// title banner, decoded once, at both its places. The harness passes the window's size and the
// two banner places, as the main window has them: "WIDTHxHEIGHT X,Y,W,H X,Y,W,H".
#include "ChildReport.h"
#include "FirstPaintWatch.h"
#include "JpegFloor.h"
#include "Matem1Texts.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QWidget>

#include <array>
#include <cstdio>
#include <span>

namespace {

class StartView : public QWidget
{
public:
    StartView(QSize size, std::array<QRect, 2> banners)
        : m_banners(banners)
    {
        setFixedSize(size);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // In the main window's stacking order: the status bar lies over the lower banner.
        const QImage banner = decodedBanner();
        for (const QRect &place : m_banners)
            painter.drawImage(place.topLeft(), banner);
        drawLine(painter, QApplication::font("QMenuBar"), 0,
                 {Matem1Texts::ProgramMenu, Matem1Texts::HelpMenu});
        drawLine(painter, font(), height() - LineHeight,
                 {Matem1Texts::DoneCaption, Matem1Texts::CorrectCaption, Matem1Texts::CreditLine});
    }

private:
    static constexpr int LineHeight = 19;
    static constexpr int TextWidth = 150;

    static void drawLine(QPainter &painter, const QFont &font, int top,
                         std::initializer_list<const char *> texts)
    {
        painter.setFont(font);
        int left = 0;
        for (const char *text : texts) {
            painter.drawText(QRect(left, top, TextWidth, LineHeight),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             QString::fromUtf8(text));
            left += TextWidth;
        }
    }

    QImage decodedBanner()
    {
        QFile file(QStringLiteral(":/assets/title-banner.jpg"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("the title banner is missing");
        const QByteArray bytes = file.readAll();
        const ShownPart part =
            decodeShownPart(std::span(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                      std::size_t(bytes.size())),
                            m_banners[0].size(), m_pixels);
        return QImage(part.bits, part.size.width(), part.size.height(), qsizetype(part.stride),
                      QImage::Format_RGB32);
    }

    std::array<QRect, 2> m_banners;
    PixelScratch m_pixels;
};

bool parsePlace(const char *text, QRect &place)
{
    int x = 0, y = 0, width = 0, height = 0;
    if (std::sscanf(text, "%d,%d,%d,%d", &x, &y, &width, &height) != 4)
        return false;
    place = QRect(x, y, width, height);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    int width = 0, height = 0;
    std::array<QRect, 2> banners;
    if (argc != 4 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2 ||
        !parsePlace(argv[2], banners[0]) || !parsePlace(argv[3], banners[1])) {
        std::fprintf(stderr, "usage: %s WIDTHxHEIGHT X,Y,W,H X,Y,W,H\n", argv[0]);
        return 2;
    }
    Q_INIT_RESOURCE(assets);
    QApplication application(argc, argv);
    FirstPaintWatch watch(ChildReport::firstPaintThenQuit);
    application.installEventFilter(&watch);
    StartView window(QSize(width, height), banners);
    window.show();
    return QApplication::exec();
}
