// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The desktop's own style, but the icon of a menu bar's overflow button is made when it is first
// drawn. Qt's menu bar makes that icon as the bar is made, reading it from a file, which loads
// every image plugin installed; the main window's menu bar is fixed in width and never overflows.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
