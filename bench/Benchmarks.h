#pragma once

class ProgramUnderBench;

// Each adds its benchmarks, in the order they are to run.
void registerTransitionBenchmarks(ProgramUnderBench &program);
void registerGaugeBenchmarks(ProgramUnderBench &program);
void registerProcessBenchmarks();
