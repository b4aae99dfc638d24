// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErrorBox.h"

#include "Matem1.h"
#include "ProgramWindows.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace ErrorBox {
namespace {

Presenter &presenter()
{
    static Presenter instance;
    return instance;
}

} // namespace

void show(const QString &message)
{
    const QString text = PeriodRule::withPeriod(message);
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (presenter()) {
        presenter()(text);
        return;
    }
    QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // The failing handler may have hidden the window that was active; the main window then
    // takes the keys, so the function keys keep working.
    QWidget *next =
        previouslyActive && previouslyActive->isVisible() ? previouslyActive.data() : F1;
    if (next)
        next->activateWindow();
}

void setPresenter(Presenter newPresenter)
{
    presenter() = std::move(newPresenter);
}

} // namespace ErrorBox
