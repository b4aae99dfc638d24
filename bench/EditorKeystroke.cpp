// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's editor, in a process of its own, so that what the editor leaves in a process
// (fonts loaded, caches filled) reaches no other benchmark. Given the name of a text:
//   sample     the sample set
//   answers    the sample with its last question's answers going on to the source limit
//   questions  the sample written out again and again up to the limit, each copy's questions
//              the same as the first's
//   faults     the sample followed by lines up to the limit that are each at fault
//   short      the sample with its last question's answers going on to the limit in the
//              shortest lines, each the same as an answer before it: a fault on every line
//   blank      the sample followed by empty lines up to the limit, a million of them
// it reports the opening of the text to its preview shown; a keystroke to the preview redrawn,
// with the pause before the redraw left out; and for a long text the pasting of the whole of
// it over the sample, its undoing and its redoing, each with the review after it.
#include "ChildReport.h"
#include "EditorPrompts.h"
#include "EditorWindow.h"
#include "MonotonicClock.h"
#include "PictureKinds.h"
#include "QuestionPreview.h"
#include "QuestionSet.h"
#include "SourceEditor.h"
#include "Statistics.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTextBlock>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int WarmUpKeystrokes = 10;
constexpr int Keystrokes = 100;

QByteArray sampleText()
{
    QFile sample(QStringLiteral(SAMPLE_SET));
    return sample.open(QIODevice::ReadOnly) ? sample.readAll() : QByteArray();
}

// Room left below the source limit for the keystrokes.
constexpr qsizetype RoomToType = 16;

// The sample, then `line(n)` for n = 1, 2, ... as long as the text stays within the limit.
QByteArray filledUp(QByteArray text, const std::function<QByteArray(int)> &line)
{
    for (int n = 1;; ++n) {
        const QByteArray next = line(n) + '\n';
        if (text.size() + next.size() > QuestionSet::MaxSourceBytes - RoomToType)
            return text;
        text += next;
    }
}

QByteArray longText(const QString &name)
{
    const QByteArray sample = sampleText();
    if (name == QLatin1String("answers"))
        return filledUp(sample, [](int n) { return "A: x^2 + " + QByteArray::number(n); });
    if (name == QLatin1String("short"))
        return filledUp(sample, [](int n) { return "A: " + QByteArray::number(n % 10); });
    if (name == QLatin1String("blank"))
        return filledUp(sample, [](int) { return QByteArray(); });
    if (name == QLatin1String("faults"))
        return filledUp(sample, [](int n) { return "A: (x + " + QByteArray::number(n); });
    QByteArray text = sample;
    while (text.size() + sample.size() <= QuestionSet::MaxSourceBytes - RoomToType)
        text += sample;
    return text;
}

double millisecondsOf(const std::function<void()> &work)
{
    const std::int64_t start = monotonicNanoseconds();
    work();
    return double(monotonicNanoseconds() - start) / 1e6;
}

void sendKey(QWidget &widget, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &press);
    QApplication::sendEvent(&widget, &release);
}

// The review and the preview redrawn, as the window does them once the teacher pauses.
void reviewAndShow(EditorWindow &window)
{
    window.reviewNow();
    window.preview()->repaint();
}

// Each keystroke types a "2" at the end of `line` or takes it away again: every one makes a
// text not drawn before, since the draft forgets the pictures of texts that are gone.
double keystrokeMs(EditorWindow &window, const QTextBlock &line)
{
    SourceEditor &editor = *window.sourceEditor();
    QTextCursor cursor(line);
    cursor.movePosition(QTextCursor::EndOfBlock);
    editor.setTextCursor(cursor);
    reviewAndShow(window);
    std::vector<double> milliseconds;
    for (int keystroke = 0; keystroke < WarmUpKeystrokes + Keystrokes; ++keystroke) {
        const double ms = millisecondsOf([&] {
            if (keystroke % 2 == 0)
                sendKey(editor, Qt::Key_2, QStringLiteral("2"));
            else
                sendKey(editor, Qt::Key_Backspace, {});
            reviewAndShow(window);
        });
        if (keystroke >= WarmUpKeystrokes)
            milliseconds.push_back(ms);
    }
    return median(milliseconds);
}

void reportPasteUndoRedo(EditorWindow &window, const QByteArray &text)
{
    SourceEditor &editor = *window.sourceEditor();
    QApplication::clipboard()->setText(QString::fromUtf8(text));
    editor.selectAll();
    ChildReport::milliseconds("paste", millisecondsOf([&] {
                                  editor.paste();
                                  reviewAndShow(window);
                              }));
    ChildReport::milliseconds("undo", millisecondsOf([&] {
                                  editor.undo();
                                  reviewAndShow(window);
                              }));
    ChildReport::milliseconds("redo", millisecondsOf([&] {
                                  editor.redo();
                                  reviewAndShow(window);
                              }));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    PictureKinds::registerAll();
    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("sample");
    const bool sample = name == QLatin1String("sample");
    const QByteArray text = sample ? sampleText() : longText(name);
    QFile file(QDir::current().filePath(QStringLiteral("editor-%1.txt").arg(name)));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        ChildReport::failure(QStringLiteral("the text cannot be written"));
        return 0;
    }
    file.close();

    EditorWindow window(std::make_unique<DialogPrompts>());
    window.show();
    bool opened = false;
    ChildReport::milliseconds("open", millisecondsOf([&] {
                                  opened = window.openFile(file.fileName());
                                  reviewAndShow(window);
                              }));
    if (!opened) {
        ChildReport::failure(QStringLiteral("the text cannot be opened"));
        return 0;
    }
    // In the sample, after "sin(pi/2 - alpha)", its first question with a built-up fraction; in
    // a long text, in its middle.
    QTextDocument &document = *window.sourceEditor()->document();
    const QTextBlock line = sample ? document.find(QStringLiteral("Q: sin(pi/2 - alpha)")).block()
                                   : document.findBlockByNumber(document.blockCount() / 2);
    ChildReport::milliseconds("keystroke", keystrokeMs(window, line));
    if (sample && window.preview()->shownQuestion() != 0) {
        ChildReport::failure(QStringLiteral("the preview does not show the question typed in"));
        return 0;
    }
    if (!sample) {
        window.openFile(QStringLiteral(SAMPLE_SET));
        reportPasteUndoRedo(window, text);
    }
    file.remove();
    return 0;
}
