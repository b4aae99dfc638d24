// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's editor: from a keystroke in a question with a formula to its picture redrawn in
// the preview, with the pause before the redraw left out.
#include "Benchmarks.h"
#include "EditorPrompts.h"
#include "EditorWindow.h"
#include "QuestionPreview.h"
#include "SourceEditor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>

#include <benchmark/benchmark.h>

namespace {

void sendKey(QWidget &widget, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &press);
    QApplication::sendEvent(&widget, &release);
}

// Each keystroke types a "2" after "sin(pi/2 - alpha)", the sample's first question with its
// built-up fraction, or takes it away again: every one makes a text not drawn before, since the
// draft forgets the pictures of texts that are gone.
void keystrokeToPreview(benchmark::State &state)
{
    EditorWindow window(std::make_unique<DialogPrompts>());
    if (!window.openFile(QStringLiteral(SAMPLE_SET))) {
        state.SkipWithError("the sample set cannot be opened");
        return;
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
    bool typed = false;
    for (auto _ : state) {
        if (typed)
            sendKey(editor, Qt::Key_Backspace, {});
        else
            sendKey(editor, Qt::Key_2, QStringLiteral("2"));
        typed = !typed;
        window.reviewNow();
        window.preview()->repaint();
    }
    if (window.preview()->shownQuestion() != 0)
        state.SkipWithError("the preview does not show the question typed in");
}

} // namespace

void registerEditorBenchmarks()
{
    benchmark::RegisterBenchmark("editor/keystroke", keystrokeToPreview)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        // Fixed, as interleaved repetitions that each chose their own count would abort the run.
        ->Iterations(50)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}
