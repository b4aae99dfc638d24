// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A question-set text judged as the editor and zarnivo-set judge it, where every one of its 240
// texts is too large for its picture: the most that fitting texts to their pictures can cost.
#include "Benchmarks.h"
#include "QuestionSet.h"
#include "SetDraft.h"

#include <benchmark/benchmark.h>

namespace {

// 240 sentences near the longest a text may be, each different, none fitting even at the
// smallest size on three lines.
QByteArray oversizedSet()
{
    const QString filler = QStringLiteral(
        "Обчисліть значення виразу для кожного з наведених нижче чисел і поясніть, чому "
        "відповідь не залежить від того, у якому порядку виконано дії множення та ділення, "
        "число %1");
    QByteArray text;
    for (int question = 1; question <= QuestionSet::QuestionCount; ++question) {
        text += "Q: " + filler.arg(question * 10).toUtf8() + '\n';
        for (int answer = 1; answer <= QuestionSet::AnswerCount; ++answer)
            text += "A: " + filler.arg(question * 10 + answer).toUtf8() + '\n';
    }
    return text;
}

void oversizedSetJudged(benchmark::State &state)
{
    const QByteArray text = oversizedSet();
    qsizetype faults = 0;
    for (auto _ : state) {
        SetDraft draft;
        draft.update(text);
        faults = draft.faults().size();
    }
    if (faults < QuestionSet::QuestionCount * (QuestionSet::AnswerCount + 1))
        state.SkipWithError("the texts fit their pictures");
}

} // namespace

void registerFittingBenchmarks()
{
    // Under 2 s: a search over sizes that tries the smallest first.
    benchmark::RegisterBenchmark("fitting/oversized-set-judged", oversizedSetJudged)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
}
