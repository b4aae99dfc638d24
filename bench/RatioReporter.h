// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// The console report, keeping each benchmark's figures for the summary: the median of its
// repetitions when it has several, else its single run.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Tabular, without colour: the report is read as often from a log as from a terminal.
    RatioReporter()
        : ConsoleReporter(OO_Tabular)
    {}

    void ReportRuns(const std::vector<Run> &runs) override;

    // Real time of one iteration, in seconds; NaN when the benchmark did not run.
    double seconds(const std::string &name) const;
    // A counter of the benchmark; NaN when it did not run.
    double counter(const std::string &name, const std::string &counterName) const;
    // The greatest of the counters `counterNames` over the benchmarks `names`; NaN when any of
    // them did not run.
    double worstCounter(const std::vector<std::string> &names,
                        const std::vector<std::string> &counterNames) const;

    // The figures measured against their floors, on one line.
    std::string summary() const;
    // The figures kept for the record only.
    std::string record() const;

private:
    struct Figures
    {
        double seconds = 0;
        std::map<std::string, double> counters;
    };
    std::map<std::string, Figures> m_figures;
};
