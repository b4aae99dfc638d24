// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// For the record beside the bare window: the same, but its first paint writes one line of text,
// so it also pays for starting the font system and loading one font.
#include "ChildReport.h"
#include "FirstPaintWatch.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class TextWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(16);
        painter.setFont(font);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Zarnivo"));
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FirstPaintWatch watch(ChildReport::firstPaintThenQuit);
    application.installEventFilter(&watch);
    TextWindow window;
    window.show();
    return QApplication::exec();
}
