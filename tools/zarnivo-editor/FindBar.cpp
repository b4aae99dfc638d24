// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FindBar.h"

#include "EditorTexts.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>

// Searches and replaces in a text editor that is handed in and must outlive the bar's use of it.
// The editor's own cursor is the state the steps share: a search starts from it, a hit becomes its
// selection, and replacing one hit works on that selection before searching on. Replacing all
// walks the document with cursors of its own instead. The bar starts hidden, is opened with or
// without its replace row, and shows the outcome of a search in a label.
FindBar::FindBar(QPlainTextEdit *text, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_search(new QLineEdit(this))
    , m_replacement(new QLineEdit(this))
    , m_replaceRow(new QWidget(this))
    , m_outcome(new QLabel(this))
{
    auto *previous = new QPushButton(EditorTexts::findPreviousButton(), this);
    auto *next = new QPushButton(EditorTexts::findNextButton(), this);
    auto *close = new QToolButton(this);
    close->setText(QStringLiteral("✕"));
    close->setAutoRaise(true);
    close->setToolTip(EditorTexts::closeFindTip());
    // Both replace buttons belong to m_replaceRow, so hiding that one widget hides them with their
    // field.
    auto *replace = new QPushButton(EditorTexts::replaceButton(), m_replaceRow);
    auto *replaceAll = new QPushButton(EditorTexts::replaceAllButton(), m_replaceRow);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(new QLabel(EditorTexts::findLabel(), this), 0, 0);
    layout->addWidget(m_search, 0, 1);
    layout->addWidget(previous, 0, 2);
    layout->addWidget(next, 0, 3);
    layout->addWidget(m_outcome, 0, 4);
    layout->addWidget(close, 0, 5);
    auto *replaceLayout = new QHBoxLayout(m_replaceRow);
    replaceLayout->setContentsMargins(0, 0, 0, 0);
    replaceLayout->addWidget(new QLabel(EditorTexts::replaceLabel(), m_replaceRow));
    replaceLayout->addWidget(m_replacement, 1);
    replaceLayout->addWidget(replace);
    replaceLayout->addWidget(replaceAll);
    layout->addWidget(m_replaceRow, 1, 0, 1, 4);
    layout->setColumnStretch(1, 1);

    // Lets eventFilter see the keys before the field handles them.
    m_search->installEventFilter(this);
    connect(m_search, &QLineEdit::returnPressed, this, &FindBar::findNext);
    // textEdited reports typing but not setText, so start clears the outcome itself.
    connect(m_search, &QLineEdit::textEdited, this, [this] { m_outcome->clear(); });
    connect(m_replacement, &QLineEdit::returnPressed, this, &FindBar::replaceOne);
    connect(previous, &QPushButton::clicked, this, &FindBar::findPrevious);
    connect(next, &QPushButton::clicked, this, &FindBar::findNext);
    connect(replace, &QPushButton::clicked, this, &FindBar::replaceOne);
    connect(replaceAll, &QPushButton::clicked, this, &FindBar::replaceAll);
    connect(close, &QToolButton::clicked, this, &FindBar::dismiss);
    hide();
}

void FindBar::startFinding()
{
    start(false);
}

void FindBar::startReplacing()
{
    start(true);
}

void FindBar::start(bool replacing)
{
    // A selection within one line is what the teacher most likely wants to find.
    const QString selected = m_text->textCursor().selectedText();
    // selectedText marks a line break with U+2029, not a newline, hence this test. An empty or
    // longer selection leaves the previous search text in place.
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
        m_search->setText(selected);
    m_replaceRow->setVisible(replacing);
    m_outcome->clear();
    show();
    m_search->setFocus();
    // With the old text selected, typing replaces it at once.
    m_search->selectAll();
}

bool FindBar::findNext()
{
    return find(false);
}

bool FindBar::findPrevious()
{
    return find(true);
}

bool FindBar::find(bool backward)
{
    const QString searched = m_search->text();
    if (searched.isEmpty())
        return false;
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    QTextDocument *document = m_text->document();
    // A forward search starts at the end of the selection and a backward one at its start, so
    // repeating it moves on. In "ab ab" with the first "ab" selected, the search starts at 2 and
    // selects 3 to 5. Without FindCaseSensitively, case is ignored.
    QTextCursor found = document->find(searched, m_text->textCursor(), flags);
    m_outcome->clear();
    if (found.isNull()) {
        // Round the end of the text, as editors search.
        QTextCursor from(document);
        // The second search covers the whole text from its far end, so a sole hit that is already
        // selected is found again. Failure here means the text holds no hit at all, and the
        // editor's cursor stays where it was.
        from.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        found = document->find(searched, from, flags);
        if (found.isNull()) {
            tell(EditorTexts::notFound());
            return false;
        }
        tell(backward ? EditorTexts::searchWrappedToEnd() : EditorTexts::searchWrappedToStart());
    }
    m_text->setTextCursor(found);
    m_text->ensureCursorVisible();
    return true;
}

bool FindBar::selectionIsSearched() const
{
    const QString selected = m_text->textCursor().selectedText();
    // Ignores case as find does, or a hit such as "Word" for "word" would never be replaced. The
    // test for emptiness stops an insertion at a bare cursor when the search field is empty too.
    return !selected.isEmpty() && selected.compare(m_search->text(), Qt::CaseInsensitive) == 0;
}

void FindBar::replaceOne()
{
    // Inserting over the selection leaves the editor's cursor behind the new text, so findNext
    // does not search inside it. When the selection is not a hit, the first call only finds one.
    if (selectionIsSearched())
        m_text->textCursor().insertText(m_replacement->text());
    findNext();
}

int FindBar::replaceAll()
{
    const QString searched = m_search->text();
    if (searched.isEmpty())
        return 0;
    QTextDocument *document = m_text->document();
    QTextCursor edit(document);
    // One step of undo takes every replacement back.
    edit.beginEditBlock();
    int count = 0;
    // Starts at the top wherever the editor's cursor is, and does not wrap. After each insertion
    // found stands behind the new text, so a replacement containing the searched text cannot loop:
    // "a" to "aa" in "a a" resumes at 2, finds the next at 3 and ends with 2 replacements.
    for (QTextCursor found = document->find(searched, 0); !found.isNull();
         found = document->find(searched, found)) {
        found.insertText(m_replacement->text());
        ++count;
    }
    // The edit block belongs to the document, so it takes in the insertions made through found. It
    // must be closed on the same path that opened it.
    edit.endEditBlock();
    tell(count == 0 ? EditorTexts::notFound() : EditorTexts::replaced(count));
    return count;
}

void FindBar::tell(const QString &text)
{
    m_outcome->setText(text);
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    // Shift+Enter searches back; the field would take it for Enter.
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() & Qt::ShiftModifier) {
            findPrevious();
            // Consuming the key keeps the field from emitting returnPressed, which would search
            // forward right after the backward search.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FindBar::keyPressEvent(QKeyEvent *event)
{
    // Escape pressed in a field arrives here because the field leaves it unhandled and it passes
    // to the parent.
    if (event->key() == Qt::Key_Escape)
        dismiss();
    else
        QWidget::keyPressEvent(event);
}

void FindBar::dismiss()
{
    hide();
    // Typing continues in the text, where the last hit is still selected.
    m_text->setFocus();
}
