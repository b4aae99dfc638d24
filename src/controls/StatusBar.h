// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

#include <array>

// A status bar of fixed-width panels, each with a sunken bevel and its text from its left
// edge; the last panel reaches the right end of the bar whatever width it is given.
class StatusBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int PanelCount = 5;

    explicit StatusBar(QWidget *parent = nullptr);

    void setPanelWidth(int panel, int width);
    void setPanelText(int panel, const QString &text);
    QString panelText(int panel) const { return m_texts.at(panel); }
    // The panel's rectangle in the bar's coordinates.
    QRect panelRect(int panel) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<int, PanelCount> m_widths{};
    std::array<QString, PanelCount> m_texts;
};
