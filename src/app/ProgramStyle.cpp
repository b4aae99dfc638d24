// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramStyle.h"

#include "LazyIcon.h"

#include <QPointer>
#include <QWidget>

QIcon ProgramStyle::standardIcon(StandardPixmap which, const QStyleOption *option,
                                 const QWidget *widget) const
{
    const bool overflowButton =
        which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton;
    // An option lives only for the call; an icon asked for with one is made at once.
    if (!overflowButton || option)
        return QProxyStyle::standardIcon(which, option, widget);
    // The widget only tells the direction of its text; it may be gone by the first draw.
    return lazyIcon([style = QPointer<const ProgramStyle>(this),
                     owner = QPointer<const QWidget>(widget), which] {
        return style ? style->QProxyStyle::standardIcon(which, nullptr, owner) : QIcon();
    });
}
