// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RatioReporter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Passes finished runs on to the console report and keeps one set of figures per benchmark, from
// which two lines of key=value text are built at the end. ReportRuns fills the map that the
// lookups read, so summary and record are meant for after the runs. A figure that was never stored
// travels as NaN from lookup to text and prints as nan, so a run of a few chosen benchmarks still
// gives complete lines.
constexpr double Missing = std::numeric_limits<double>::quiet_NaN();

// The editor's benchmarks of texts at the source limit.
const std::vector<std::string> LongEditorTexts{"editor/answers", "editor/questions",
                                               "editor/faults", "editor/short", "editor/blank"};

// With five repetitions the five single runs are refused, as are the mean and the deviation, and
// the median alone passes. A benchmark run once has no median, so its single run is taken.
bool isSummaryRun(const benchmark::BenchmarkReporter::Run &run)
{
    if (run.error_occurred)
        return false;
    if (run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate)
        return run.aggregate_name == "median";
    return run.repetitions <= 1;
}

// Formats twice: the first pass writes nothing and returns the length, the second fills a string
// of just that length. The figures must match the conversions in number and type, as for printf.
template <typename... Figures>
std::string formatted(const char *format, Figures... figures)
{
    std::string line(std::size_t(std::snprintf(nullptr, 0, format, figures...)), '\0');
    // The extra byte is for the terminating zero, which lands on the string's own terminator.
    std::snprintf(line.data(), line.size() + 1, format, figures...);
    return line;
}

} // namespace

void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        if (!isSummaryRun(run))
            continue;
        // The function name lacks the suffixes that settings such as MinTime or manual timing add
        // to the printed name, so "transition/wrong" is found as registered. A later accepted run
        // of the same name overwrites the figures.
        Figures &figures = m_figures[run.run_name.function_name];
        // The multiplier is the number of units in a second: 250 microseconds become 250 / 1e6 =
        // 0.00025 s.
        figures.seconds =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        for (const auto &[name, value] : run.counters)
            figures.counters[name] = value.value;
    }
}

double RatioReporter::seconds(const std::string &name) const
{
    const auto found = m_figures.find(name);
    return found == m_figures.end() ? Missing : found->second.seconds;
}

double RatioReporter::counter(const std::string &name, const std::string &counterName) const
{
    const auto found = m_figures.find(name);
    if (found == m_figures.end())
        return Missing;
    // A benchmark that ran without setting this counter also gives NaN. Looking up with find adds
    // no empty entry to the map.
    const auto value = found->second.counters.find(counterName);
    return value == found->second.counters.end() ? Missing : value->second;
}

double RatioReporter::worstCounter(const std::vector<std::string> &names,
                                   const std::vector<std::string> &counterNames) const
{
    // Lower than any finite figure, so negative counters compare rightly too; with an empty list
    // of names it is returned as it stands.
    double worst = -std::numeric_limits<double>::infinity();
    for (const std::string &name : names) {
        for (const std::string &counterName : counterNames) {
            const double value = counter(name, counterName);
            // std::max(worst, NaN) would keep worst, as comparisons with NaN are false, and the
            // gap would go unseen: 12, NaN, 30 must give NaN, not 30.
            if (std::isnan(value))
                return Missing;
            worst = std::max(worst, value);
        }
    }
    return worst;
}

std::string RatioReporter::summary() const
{
    // Keys and values are paired by position alone, so both lists must change together. The screen
    // transition is registered on a real display and the other transitions offscreen, so one run
    // leaves nan on one side.
    return formatted("wrong_ratio=%.2f right_ratio=%.2f screen_ratio=%.2f photo_ratio=%.2f "
                     "startup_ratio=%.2f startup_instructions_ratio=%.3f rss_extra_mb=%.1f "
                     "photo_rss_extra_mb=%.1f editor_keystroke_ms=%.1f editor_long_open_ms=%.0f "
                     "editor_long_keystroke_ms=%.1f editor_long_edit_ms=%.0f",
                     counter("transition/wrong", "ratio"), counter("transition/right", "ratio"),
                     counter("transition/screen", "ratio"), counter("transition/photo", "ratio"),
                     counter("startup", "ratio"), counter("startup", "instructions_ratio"),
                     counter("memory/design", "extra_mb"), counter("memory/photo", "extra_mb"),
                     counter("editor/sample", "keystroke_ms"),
                     worstCounter(LongEditorTexts, {"open_ms"}),
                     worstCounter(LongEditorTexts, {"keystroke_ms"}),
                     worstCounter(LongEditorTexts, {"paste_ms", "undo_ms", "redo_ms"}));
}

std::string RatioReporter::record() const
{
    // Gauge times are stored in seconds and scaled to microseconds here; the counters are printed
    // in the unit they were stored in.
    return formatted(
        "startup_ms=%.1f startup_floor_ms=%.1f startup_minstr=%.1f "
        "startup_floor_minstr=%.1f startup_vs_bare_ratio=%.2f startup_vs_text_ratio=%.2f "
        "photo_vs_design_ratio=%.2f progressive_ratio=%.2f time_gauge_us=%.1f "
        "score_gauge_us=%.1f tick_widgets_painted=%.1f hostile_worst_ms=%.1f "
        "hostile_question_ms=%.1f photo_question_cpu_ms=%.0f hostile_question_cpu_ms=%.1f "
        "unfixed_question_ms=%.0f fixed_question_ms=%.1f fix_s=%.1f teacher_worst_cpu_ms=%.1f "
        "teacher_worst_peak_mb=%.0f",
        counter("startup", "program_ms"), counter("startup", "floor_ms"),
        counter("startup", "program_minstr"), counter("startup", "floor_minstr"),
        counter("startup", "bare_ratio"), counter("startup", "text_ratio"),
        counter("transition/photo_vs_design", "ratio"), counter("transition/progressive", "ratio"),
        seconds("gauge/time") * 1e6, seconds("gauge/score") * 1e6,
        counter("tick/idle", "widgets_painted"), counter("hostile/worst", "worst_ms"),
        counter("hostile/question", "ms"), counter("limits/photo_question", "cpu_ms"),
        counter("limits/hostile_question", "cpu_ms"), counter("limits/fixed_question", "before_ms"),
        counter("limits/fixed_question", "ms"), counter("limits/fixed_question", "fix_s"),
        counter("limits/teacher_pictures", "worst_cpu_ms"),
        counter("limits/teacher_pictures", "worst_peak_mb"));
}
