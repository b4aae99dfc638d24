// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextEdit>

#include <functional>
#include <span>
#include <utility>

// A plain-text box that opens with a fixed text in its own font, one line per entry of a table of
// UTF-8 lines. The font and the text are put in, and so the font resolved and the text laid
// out, when the box is first shown or a line is first added: both boxes of this kind start
// hidden, and doing it before the first paint would slow the program's start. For the same reason
// a window makes its box only when it first needs it, through a LazyFixedTextBox.
class FixedTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    // The lines must outlive the box.
    FixedTextBox(std::span<const char *const> lines, const QFont &font, QWidget *parent = nullptr);

    // Adds `line` below the text, putting the fixed text in first if it is not there yet.
    void appendLine(const QString &line);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void putTextIn();

    std::span<const char *const> m_lines;
    QFont m_font;
    bool m_filled = false;
};

// A window's FixedTextBox, made and set up by `make` the first time the window asks for it rather
// than with the window. A box made late is its parent's newest child: it stacks above its
// siblings and comes after them in the keyboard order, the place of a box its parent makes last.
class LazyFixedTextBox
{
public:
    explicit LazyFixedTextBox(std::function<FixedTextBox *()> make)
        : m_make(std::move(make))
    {}
    Q_DISABLE_COPY_MOVE(LazyFixedTextBox)

    // The box, made on the first call.
    FixedTextBox *get();
    // The box, or null while it is not made yet.
    FixedTextBox *ifMade() const { return m_box; }

private:
    std::function<FixedTextBox *()> m_make;
    // Owned by its parent, the window that owns this.
    FixedTextBox *m_box = nullptr;
};
