// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>

// An application-wide event filter that runs `then` once, just after the first paint of the
// process's first window has finished (children and flush included).
class FirstPaintWatch : public QObject
{
    Q_OBJECT

public:
    explicit FirstPaintWatch(std::function<void()> then, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_then;
    bool m_seen = false;
};
