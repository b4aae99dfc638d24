// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SourceEditor.h"

#include "EditorTexts.h"
#include "SourceHighlighter.h"
#include "SpellChecker.h"

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>

// The gutter beside the text; the editor paints it.
class LineNumberArea final : public QWidget
{
public:
    // As a child of the editor it is deleted with it, so m_editor stays valid for as long as this
    // paints.
    explicit LineNumberArea(SourceEditor *editor)
        : QWidget(editor)
        , m_editor(editor)
    {}

    // Only the width counts; the height comes from the editor's resizeEvent().
    QSize sizeHint() const override { return QSize(m_editor->lineNumberWidth(), 0); }

protected:
    void paintEvent(QPaintEvent *event) override { m_editor->paintLineNumbers(event); }

private:
    SourceEditor *m_editor;
};

namespace {

constexpr int GutterPadding = 6;
const QColor FaultColour(0xc0, 0x10, 0x10);
const QColor FaultLineColour(0xff, 0xec, 0xec);

// The whole width of a faulty line tinted and its text underlined.
QList<QTextEdit::ExtraSelection> faultSelections(const QTextBlock &line)
{
    QTextEdit::ExtraSelection background;
    background.cursor = QTextCursor(line);
    background.format.setBackground(FaultLineColour);
    background.format.setProperty(QTextFormat::FullWidthSelection, true);
    QTextEdit::ExtraSelection underline;
    underline.cursor = QTextCursor(line);
    underline.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    underline.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    underline.format.setUnderlineColor(FaultColour);
    return {background, underline};
}

} // namespace

SourceEditor::SourceEditor(QWidget *parent)
    : QPlainTextEdit(parent)
    , m_lineNumbers(new LineNumberArea(this))
    , m_speller(SpellChecker::ukrainian())
    , m_highlighter(new SourceHighlighter(document(), m_speller))
{
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The window turns wrapping on as the teacher left it.
    setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(this, &QPlainTextEdit::blockCountChanged, this,
            [this] { setViewportMargins(lineNumberWidth(), 0, 0, 0); });
    connect(this, &QPlainTextEdit::updateRequest, this, &SourceEditor::updateLineNumberArea);
    setViewportMargins(lineNumberWidth(), 0, 0, 0);
}

namespace {

// A paragraph separator kept inside its line: the editor's document would start a line there.
QString withSeparatorsInLine(QString text)
{
    return text.replace(QChar::ParagraphSeparator, QChar::LineSeparator);
}

} // namespace

QString SourceEditor::sourceText() const
{
    // Every paragraph separator left in the document ends a line, since those typed or pasted
    // into a line became line separators; a no-break space stays as it is, which
    // toPlainText() would turn into a space.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

void SourceEditor::setSourceText(const QString &text)
{
    setPlainText(withSeparatorsInLine(text));
}

void SourceEditor::insertFromMimeData(const QMimeData *source)
{
    if (source->hasText())
        insertPlainText(withSeparatorsInLine(source->text()));
}

int SourceEditor::cursorLine() const
{
    return textCursor().blockNumber() + 1;
}

void SourceEditor::goToLine(int line)
{
    // Out-of-range lines are clamped: in a text of 10 lines, 0 goes to the first and 50 to the
    // last.
    const QTextBlock block = document()->findBlockByNumber(std::max(0, line - 1));
    QTextCursor cursor(block.isValid() ? block : document()->lastBlock());
    setTextCursor(cursor);
    centerCursor();
    setFocus();
}

void SourceEditor::showFaults(const QList<SourceError> &faults)
{
    Q_ASSERT(std::is_sorted(faults.cbegin(), faults.cend(), SourceError::inLineOrder));
    m_faults = faults;
    m_faultsRevision = document()->revision();
    underlineShownFaults();
}

QStringList SourceEditor::faultsAt(int line) const
{
    const auto [first, last] = std::equal_range(m_faults.cbegin(), m_faults.cend(),
                                                SourceError{line, {}, 0}, SourceError::inLineOrder);
    QStringList messages;
    for (auto fault = first; fault != last; ++fault)
        messages << fault->message;
    return messages;
}

void SourceEditor::underlineShownFaults()
{
    // Measuring the lines on screen lays them out, which may move the scroll bar and so ask
    // again: the lines are then measured once more, from the new top.
    if (m_underlining) {
        m_underlineAgain = true;
        return;
    }
    const QScopedValueRollback busy(m_underlining, true);
    do {
        m_underlineAgain = false;
        setExtraSelections(shownFaultSelections());
    } while (m_underlineAgain);
}

QList<QTextEdit::ExtraSelection> SourceEditor::shownFaultSelections()
{
    QList<QTextEdit::ExtraSelection> selections;
    QTextBlock block = firstVisibleBlock();
    auto fault =
        std::lower_bound(m_faults.cbegin(), m_faults.cend(),
                         SourceError{block.blockNumber() + 1, {}, 0}, SourceError::inLineOrder);
    const int bottom = viewport()->rect().bottom();
    for (; block.isValid() && fault != m_faults.cend(); block = block.next()) {
        if (blockBoundingGeometry(block).translated(contentOffset()).top() > bottom)
            break;
        const int line = block.blockNumber() + 1;
        if (fault->line != line)
            continue;
        while (fault != m_faults.cend() && fault->line == line)
            ++fault;
        selections << faultSelections(block);
    }
    return selections;
}

void SourceEditor::contextMenuEvent(QContextMenuEvent *event)
{
    contextMenu(event->pos())->exec(event->globalPos());
}

std::unique_ptr<QMenu> SourceEditor::contextMenu(QPoint position)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu(position));
    // Named as in the window's menu, not as Qt's own translation names them.
    const QHash<QString, QString> names = {
        {QStringLiteral("edit-undo"), EditorTexts::undoAction()},
        {QStringLiteral("edit-redo"), EditorTexts::redoAction()},
        {QStringLiteral("edit-cut"), EditorTexts::cutAction()},
        {QStringLiteral("edit-copy"), EditorTexts::copyAction()},
        {QStringLiteral("edit-paste"), EditorTexts::pasteAction()},
    };
    for (QAction *action : menu->actions()) {
        const auto name = names.constFind(action->objectName());
        if (name == names.cend())
            continue;
        // The key, where Qt writes one, stands after a tab.
        const qsizetype tab = action->text().indexOf(QLatin1Char('\t'));
        action->setText(*name + (tab < 0 ? QString() : action->text().mid(tab)));
    }
    const QList<QAction *> spelling = spellingActions(position, menu.get());
    if (!spelling.isEmpty())
        menu->insertActions(menu->actions().value(0), spelling);
    return menu;
}

QList<QAction *> SourceEditor::spellingActions(QPoint position, QObject *owner)
{
    const QTextCursor at = cursorForPosition(position);
    const QTextBlock block = at.block();
    const int inBlock = at.positionInBlock();
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        if (range.format.underlineStyle() != QTextCharFormat::SpellCheckUnderline ||
            inBlock < range.start || inBlock > range.start + range.length)
            continue;
        const QString word = block.text().mid(range.start, range.length);
        const int start = block.position() + range.start;
        QList<QAction *> actions;
        const QStringList suggested = m_speller->suggestions(word).mid(0, 6);
        for (const QString &suggestion : suggested) {
            auto *replace = new QAction(suggestion, owner);
            connect(replace, &QAction::triggered, this, [this, start, word, suggestion] {
                QTextCursor cursor(document());
                cursor.setPosition(start);
                cursor.setPosition(start + int(word.size()), QTextCursor::KeepAnchor);
                cursor.insertText(suggestion);
            });
            actions << replace;
        }
        if (suggested.isEmpty()) {
            actions << new QAction(EditorTexts::noSuggestions(), owner);
            actions.back()->setEnabled(false);
        }
        auto *add = new QAction(EditorTexts::addToDictionary().arg(word), owner);
        connect(add, &QAction::triggered, this, [this, word] {
            m_speller->addWord(word);
            m_highlighter->rehighlight();
        });
        actions << add;
        auto *separator = new QAction(owner);
        separator->setSeparator(true);
        return actions << separator;
    }
    return {};
}

bool SourceEditor::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QPlainTextEdit::viewportEvent(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const int line = cursorForPosition(help->pos()).blockNumber() + 1;
    const QStringList messages = faultsAt(line);
    if (messages.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), messages.join(QLatin1Char('\n')), viewport());
    }
    return true;
}

void SourceEditor::paintEvent(QPaintEvent *event)
{
    // Other lines come on screen as the text scrolls or wraps and as the window is resized;
    // whatever brought them there, they are painted. Once the text is edited, the faults' lines
    // are those of the text before: the underlines then follow the lines they were on, until
    // the faults of the text as it stands come.
    if (document()->revision() == m_faultsRevision)
        underlineShownFaults();
    QPlainTextEdit::paintEvent(event);
}

void SourceEditor::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    // The gutter lies in the margin outside the viewport, where no layout places it, so its
    // geometry is set at each resize.
    m_lineNumbers->setGeometry(QRect(area.left(), area.top(), lineNumberWidth(), area.height()));
}

int SourceEditor::lineNumberWidth() const
{
    // Measured for the highest line number: 120 lines need 3 digits, so the width is 3 times that
    // of a "9" plus 6 pixels on either side.
    const int digits = int(QString::number(std::max(1, blockCount())).size());
    return 2 * GutterPadding + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void SourceEditor::paintLineNumbers(QPaintEvent *event)
{
    QPainter painter(m_lineNumbers);
    painter.fillRect(event->rect(), palette().window());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const int width = m_lineNumbers->width() - GutterPadding;
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        // contentOffset() turns the block's document position into a viewport one, so each number
        // stands level with its line while scrolling.
        const QRectF bounds = blockBoundingGeometry(block).translated(contentOffset());
        if (bounds.top() > event->rect().bottom())
            break;
        if (block.isVisible() && bounds.bottom() >= event->rect().top())
            painter.drawText(QRectF(0, bounds.top(), width, fontMetrics().height()), Qt::AlignRight,
                             QString::number(block.blockNumber() + 1));
    }
}

void SourceEditor::updateLineNumberArea(const QRect &rect, int dy)
{
    // When the text scrolls, the painted numbers are moved along and only the uncovered strip is
    // drawn again; otherwise just the rows that changed in the text are repainted.
    if (dy != 0)
        m_lineNumbers->scroll(0, dy);
    else
        m_lineNumbers->update(0, rect.y(), m_lineNumbers->width(), rect.height());
}
