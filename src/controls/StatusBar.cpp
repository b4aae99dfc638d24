// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StatusBar.h"

#include <QFrame>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

StatusBar::StatusBar(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

void StatusBar::setPanelWidth(int panel, int width)
{
    m_widths.at(panel) = width;
    update();
}

void StatusBar::setPanelText(int panel, const QString &text)
{
    if (m_texts.at(panel) == text)
        return;
    m_texts.at(panel) = text;
    update(panelRect(panel));
}

QRect StatusBar::panelRect(int panel) const
{
    int left = 0;
    for (int i = 0; i < panel; ++i)
        left += m_widths.at(i);
    const bool last = panel == PanelCount - 1;
    const int width = last ? std::max(0, this->width() - left) : m_widths.at(panel);
    // Panels stand two pixels apart, inside a two-pixel margin at the top.
    return QRect(left, 2, width - 2, height() - 2);
}

void StatusBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A shaped panel, not the style's flat frame: the style draws it as a sunken bevel.
    QStyleOptionFrame bevel;
    bevel.initFrom(this);
    bevel.state |= QStyle::State_Sunken;
    bevel.lineWidth = 1;
    bevel.frameShape = QFrame::Panel;
    for (int panel = 0; panel < PanelCount; ++panel) {
        const QRect area = panelRect(panel);
        bevel.rect = area;
        style()->drawControl(QStyle::CE_ShapedFrame, &bevel, &painter, this);
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(area.adjusted(2, 0, -2, 0),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_texts.at(panel));
    }
}
