/*
 * Runs the registered benchmarks and then prints how chosen ones relate to a baseline or to a time
 * budget. Calls to compare() and budget() only store names and must happen before main reaches its
 * printing loops. While the benchmarks run, the reporter prints the usual console rows and also
 * keeps the seconds per iteration of each usable run under its name and clock. When all runs are
 * over, main looks the stored names up in the reporter and prints a line for each pair or budget
 * that has usable times. The exit code reflects runs that ended in an error, not slow results.
 */
#include "bench/BenchMain.h"

#include <benchmark/benchmark.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace bench {

namespace {

// One requested ratio. Subject and baseline are full run names as the library builds them,
// arguments included (a form like name/64), because the lookup compares whole strings.
struct Declared {
    std::string label;
    std::string subject;
    std::string baseline;
    Clock clock;
};

// The list is a function-local static, built at the first call. That lets compare() be called from
// another file's static initialiser, when a namespace-scope vector of this file might not be
// constructed yet.
std::vector<Declared>& declared() {
    static std::vector<Declared> all;
    return all;
}

// One requested share of a budget. It has no clock field because main reads the processor time for
// budgets.
struct DeclaredBudget {
    std::string label;
    std::string subject;
    double seconds;
};

// Built at first use for the same reason as the list in declared().
std::vector<DeclaredBudget>& budgets() {
    static std::vector<DeclaredBudget> all;
    return all;
}

// Seconds per iteration of every run, by name and clock: the "min" statistic
// when the benchmark computes one, else the median of the repetitions.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    explicit RecordingReporter(OutputOptions options) : ConsoleReporter(options) {}

    // The library calls this during the run with batches of finished runs. Figures are added to
    // the maps, so the results of earlier batches stay available to find().
    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& run : reports) {
            // The flag is never cleared, so one failed run is enough to make the process return 1
            // at the end.
            if (run.error_occurred)
                m_failed = true;
            // A failed run has no meaningful time, and zero iterations would make the division
            // below yield infinity or NaN.
            if (run.error_occurred || run.iterations == 0)
                continue;
            // Both clocks are kept because the reporter doesn't know which one a later lookup will
            // ask for.
            for (const Clock clock : {Clock::Real, Clock::Cpu}) {
                const double accumulated =
                    clock == Clock::Real ? run.real_accumulated_time : run.cpu_accumulated_time;
                // The library gives accumulated seconds over the iterations: 0.5 s over 1000
                // iterations becomes 0.0005 s.
                const double perIteration = accumulated / static_cast<double>(run.iterations);
                // run_name leaves out the suffix of an aggregate, so repetitions and their
                // statistics share one key.
                const Key key{run.run_name.str(), clock};
                // Single repetitions are collected in a list, while of the statistics just min and
                // median are kept. Mean, deviation and the like are dropped here but still printed
                // by the base class.
                if (run.run_type == Run::RT_Iteration)
                    m_times[key].push_back(perIteration);
                else if (run.aggregate_name == "min" || run.aggregate_name == "median")
                    m_aggregates[key][run.aggregate_name] = perIteration;
            }
        }
        // The override replaces the base method, so without this call the normal console table
        // would not appear.
        ConsoleReporter::ReportRuns(reports);
    }

    // Looks for a computed statistic first and falls back to the median of the single repetitions.
    // It returns false, leaving seconds untouched, when the name has no usable time for that
    // clock.
    bool find(const std::string& name, Clock clock, double& seconds) const {
        const Key key{name, clock};
        auto aggregates = m_aggregates.find(key);
        if (aggregates != m_aggregates.end()) {
            const auto& byName = aggregates->second;
            auto best = byName.find("min");
            // An entry exists only once a min or a median was stored, so the map isn't empty, and
            // without a min its first element is the median.
            seconds = best != byName.end() ? best->second : byName.begin()->second;
            return true;
        }
        auto it = m_times.find(key);
        if (it == m_times.end() || it->second.empty())
            return false;
        // Sorting works on a copy because the method is const and the recorded order stays as it
        // was.
        std::vector<double> times = it->second;
        std::sort(times.begin(), times.end());
        const std::size_t middle = times.size() / 2;
        // An odd count takes the middle value: 3, 1, 2 sorts to 1, 2, 3 and gives 2. An even count
        // averages the two in the middle: 1, 2, 3, 10 gives 2.5. The emptiness check above keeps
        // middle - 1 from wrapping around.
        seconds = times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
        return true;
    }

    // A run that skipped with an error (a benchmark whose own check failed).
    bool failed() const { return m_failed; }

private:
    using Key = std::pair<std::string, Clock>;
    bool m_failed = false;
    std::map<Key, std::vector<double>> m_times;
    std::map<Key, std::map<std::string, double>> m_aggregates;
};

// Picks the unit by size: 0.0025 gives "2.500 ms", 0.0000025 gives "2.500 us" and 0.00000005 gives
// "50.0 ns". There is no unit above milliseconds, so 2 seconds reads "2000.000 ms".
std::string readable(double seconds) {
    char text[32];
    if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
    else if (seconds >= 1e-6)
        std::snprintf(text, sizeof text, "%.3f us", seconds * 1e6);
    else
        std::snprintf(text, sizeof text, "%.1f ns", seconds * 1e9);
    return text;
}

// What nproc prints: the cores this process may run on.
int coreCount() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // The mask reflects limits such as taskset: a process bound to two cores gets 2 on a larger
    // machine. If the call fails, the count of online processors is used, which ignores such
    // limits.
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    return CPU_COUNT(&set);
}

} // namespace

// An empty list gives 0, since min_element would return end(), which must not be dereferenced.
double minimum(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

// Neither name is checked here. A pair whose subject or baseline has no recorded time prints no
// ratio line.
void compare(const std::string& label, const std::string& subject, const std::string& baseline, Clock clock) {
    declared().push_back({label, subject, baseline, clock});
}

// The budget is in seconds, the unit find() returns, so 2 ms is passed as 0.002.
void budget(const std::string& label, const std::string& subject, double budgetSeconds) {
    budgets().push_back({label, subject, budgetSeconds});
}

} // namespace bench

int main(int argc, char** argv) {
    // Initialize takes the library's own flags out of argv, so whatever is left over afterwards is
    // an unknown argument and ends the program before any benchmark runs.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The defaults include colour codes, which would clutter a file or pipe, so output that isn't
    // a terminal gets the table layout alone.
    const auto options = isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                               : benchmark::ConsoleReporter::OO_Tabular;
    bench::RecordingReporter reporter(options);
    // Returns after the selected benchmarks are done, so the lookups below see complete results.
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const int cores = bench::coreCount();
    bool header = false;
    for (const bench::Declared& d : bench::declared()) {
        double subject = 0;
        double baseline = 0;
        // Pairs without both times are skipped, for instance when a filter left one side out. The
        // check on the baseline prevents a division by zero.
        if (!reporter.find(d.subject, d.clock, subject) || !reporter.find(d.baseline, d.clock, baseline) ||
            baseline <= 0)
            continue;
        // The heading waits for the first printable pair, so a run with no ratios prints no empty
        // section.
        if (!header) {
            std::printf("\nRatios on this machine (%d cores, as nproc counts them), time per iteration"
                        " (cpu: the thread's processor time; real: wall-clock time):\n",
                        cores);
            header = true;
        }
        // A ratio below 1 means the subject took less time: 50 ns against 200 ns prints 0.25.
        std::printf("  %-44s %12s vs baseline %12s  ratio %.2f (%s)\n", d.label.c_str(),
                    bench::readable(subject).c_str(), bench::readable(baseline).c_str(), subject / baseline,
                    d.clock == bench::Clock::Real ? "real" : "cpu");
    }
    bool budgetHeader = false;
    for (const bench::DeclaredBudget& b : bench::budgets()) {
        double subject = 0;
        // A budget of zero or less can't serve as a divisor, so it is skipped like a benchmark
        // that didn't run.
        if (!reporter.find(b.subject, bench::Clock::Cpu, subject) || b.seconds <= 0)
            continue;
        if (!budgetHeader) {
            std::printf(
                "\nAgainst a time budget (absolute, on this machine, %d cores), the thread's processor"
                " time per iteration:\n",
                cores);
            budgetHeader = true;
        }
        // The share is the used part of the budget: 2 ms of 10 ms prints 0.20, and a value above 1
        // means the budget was exceeded.
        std::printf("  %-44s %12s of a budget of %12s  share %.2f\n", b.label.c_str(),
                    bench::readable(subject).c_str(), bench::readable(b.seconds).c_str(),
                    subject / b.seconds);
    }
    benchmark::Shutdown();
    // Ratios and shares are for reading only: an exceeded budget still returns 0, while a
    // benchmark that reported an error returns 1.
    return reporter.failed() ? 1 : 0;
}
