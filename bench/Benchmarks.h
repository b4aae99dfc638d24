// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class ProgramUnderBench;

// Each adds its benchmarks, in the order they are to run.
void registerTransitionBenchmarks(ProgramUnderBench &program);
void registerGaugeBenchmarks(ProgramUnderBench &program);
void registerProcessBenchmarks(const ProgramUnderBench &program);
void registerHostileBenchmarks(ProgramUnderBench &program);
void registerLimitBenchmarks(ProgramUnderBench &program);
void registerEditorBenchmarks();
void registerFittingBenchmarks();
