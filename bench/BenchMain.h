#pragma once
// The shared main of the benchmark programs. Besides Google Benchmark's own
// table it prints, for every declared comparison, both times per iteration and
// their ratio, with the machine's core count, so that figures can be quoted as
// ratios that hold from one machine to the next.
#include <string>
#include <vector>

namespace bench {

// A statistic for ComputeStatistics("min", bench::minimum): with
// --benchmark_repetitions the comparisons use the fastest repetition, the one
// a busy machine disturbed least.
double minimum(const std::vector<double>& values);

// The time a comparison divides. A path that runs on the benchmark's own
// thread is compared by that thread's processor time, which a busy machine's
// other work disturbs far less than wall-clock time; a path whose work runs on
// other threads too (the software rasteriser's) by wall-clock time.
enum class Clock { Cpu, Real };

// `subject` and `baseline` are benchmark names as the table shows them.
void compare(const std::string& label, const std::string& subject, const std::string& baseline, Clock clock);

struct Comparison {
    Comparison(const std::string& label, const std::string& subject, const std::string& baseline,
               Clock clock = Clock::Cpu) {
        compare(label, subject, baseline, clock);
    }
};

// A path measured against an absolute budget rather than a floor: its time per
// iteration (the thread's processor time) and the share of the budget it takes
// are printed after the table.
void budget(const std::string& label, const std::string& subject, double budgetSeconds);

struct Budget {
    Budget(const std::string& label, const std::string& subject, double budgetSeconds) {
        budget(label, subject, budgetSeconds);
    }
};

} // namespace bench
