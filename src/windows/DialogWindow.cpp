#include "windows/DialogWindow.h"

#include "assets/BuiltinPictures.h"

#include <QPoint>
#include <QSize>

DialogWindow::DialogWindow(const QString &caption, QPoint outerTopLeft, QSize clientSize,
                           QPalette::ColorRole background, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(caption);
    setWindowIcon(BuiltinPictures::programIcon());
    // A role, not a colour, so the background follows the desktop's colour scheme.
    setBackgroundRole(background);
    setAutoFillBackground(true);
    setFixedSize(clientSize);
    move(outerTopLeft);
}
