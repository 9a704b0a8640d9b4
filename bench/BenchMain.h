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

// `subject` and `baseline` are benchmark names as the table shows them.
void compare(const std::string& label, const std::string& subject, const std::string& baseline);

struct Comparison {
    Comparison(const std::string& label, const std::string& subject, const std::string& baseline) {
        compare(label, subject, baseline);
    }
};

// A path measured against an absolute budget rather than a floor: its time per
// iteration and the share of the budget it takes are printed after the table.
void budget(const std::string& label, const std::string& subject, double budgetSeconds);

struct Budget {
    Budget(const std::string& label, const std::string& subject, double budgetSeconds) {
        budget(label, subject, budgetSeconds);
    }
};

} // namespace bench
