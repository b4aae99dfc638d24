// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FirstPaintWatch.h"

#include <QEvent>

FirstPaintWatch::FirstPaintWatch(std::function<void()> then, QObject *parent)
    : QObject(parent)
    , m_then(std::move(then))
{}

bool FirstPaintWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
        m_seen = true;
        // Queued, so it runs once the whole window has been painted and flushed.
        QMetaObject::invokeMethod(
            this, [this] { m_then(); }, Qt::QueuedConnection);
    }
    return false;
}
