// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's editor, in a process of its own: from a keystroke in a question with a formula
// to its picture redrawn in the preview, with the pause before the redraw left out. Its own
// process, so that what the editor leaves in a process (fonts loaded, caches filled) reaches no
// other benchmark.
#include "ChildReport.h"
#include "EditorPrompts.h"
#include "EditorWindow.h"
#include "MonotonicClock.h"
#include "PictureKinds.h"
#include "QuestionPreview.h"
#include "SourceEditor.h"
#include "Statistics.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>

#include <memory>
#include <vector>

namespace {

constexpr int WarmUpKeystrokes = 10;
constexpr int Keystrokes = 250;

void sendKey(QWidget &widget, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &press);
    QApplication::sendEvent(&widget, &release);
}

} // namespace

// Each keystroke types a "2" after "sin(pi/2 - alpha)", the sample's first question with its
// built-up fraction, or takes it away again: every one makes a text not drawn before, since the
// draft forgets the pictures of texts that are gone.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    PictureKinds::registerAll();
    EditorWindow window(std::make_unique<DialogPrompts>());
    if (!window.openFile(QStringLiteral(SAMPLE_SET))) {
        ChildReport::failure(QStringLiteral("the sample set cannot be opened"));
        return 0;
    }
    window.show();
    SourceEditor &editor = *window.sourceEditor();
    const QTextBlock question =
        editor.document()->find(QStringLiteral("Q: sin(pi/2 - alpha)")).block();
    QTextCursor cursor(question);
    cursor.movePosition(QTextCursor::EndOfBlock);
    editor.setTextCursor(cursor);
    window.reviewNow();
    QApplication::processEvents();

    std::vector<double> milliseconds;
    for (int keystroke = 0; keystroke < WarmUpKeystrokes + Keystrokes; ++keystroke) {
        const std::int64_t start = monotonicNanoseconds();
        if (keystroke % 2 == 0)
            sendKey(editor, Qt::Key_2, QStringLiteral("2"));
        else
            sendKey(editor, Qt::Key_Backspace, {});
        window.reviewNow();
        window.preview()->repaint();
        if (keystroke >= WarmUpKeystrokes)
            milliseconds.push_back(double(monotonicNanoseconds() - start) / 1e6);
    }
    if (window.preview()->shownQuestion() != 0)
        ChildReport::failure(QStringLiteral("the preview does not show the question typed in"));
    else
        ChildReport::keystroke(median(milliseconds));
    return 0;
}
