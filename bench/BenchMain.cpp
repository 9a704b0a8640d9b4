#include "bench/BenchMain.h"

#include <benchmark/benchmark.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace bench {

namespace {

struct Declared {
    std::string label;
    std::string subject;
    std::string baseline;
};

std::vector<Declared>& declared() {
    static std::vector<Declared> all;
    return all;
}

struct DeclaredBudget {
    std::string label;
    std::string subject;
    double seconds;
};

std::vector<DeclaredBudget>& budgets() {
    static std::vector<DeclaredBudget> all;
    return all;
}

// Seconds per iteration of every run, by name: the "min" statistic when the
// benchmark computes one, else the median of the repetitions.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    explicit RecordingReporter(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& run : reports) {
            if (run.error_occurred)
                m_failed = true;
            if (run.error_occurred || run.iterations == 0)
                continue;
            const double perIteration = run.real_accumulated_time / static_cast<double>(run.iterations);
            if (run.run_type == Run::RT_Iteration)
                m_times[run.run_name.str()].push_back(perIteration);
            else if (run.aggregate_name == "min" || run.aggregate_name == "median")
                m_aggregates[run.run_name.str()][run.aggregate_name] = perIteration;
        }
        ConsoleReporter::ReportRuns(reports);
    }

    bool find(const std::string& name, double& seconds) const {
        auto aggregates = m_aggregates.find(name);
        if (aggregates != m_aggregates.end()) {
            const auto& byName = aggregates->second;
            auto best = byName.find("min");
            seconds = best != byName.end() ? best->second : byName.begin()->second;
            return true;
        }
        auto it = m_times.find(name);
        if (it == m_times.end() || it->second.empty())
            return false;
        std::vector<double> times = it->second;
        std::sort(times.begin(), times.end());
        const std::size_t middle = times.size() / 2;
        seconds = times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
        return true;
    }

    // A run that skipped with an error (a benchmark whose own check failed).
    bool failed() const { return m_failed; }

private:
    bool m_failed = false;
    std::map<std::string, std::vector<double>> m_times;
    std::map<std::string, std::map<std::string, double>> m_aggregates;
};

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
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    return CPU_COUNT(&set);
}

} // namespace

double minimum(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

void compare(const std::string& label, const std::string& subject, const std::string& baseline) {
    declared().push_back({label, subject, baseline});
}

void budget(const std::string& label, const std::string& subject, double budgetSeconds) {
    budgets().push_back({label, subject, budgetSeconds});
}

} // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const auto options = isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                               : benchmark::ConsoleReporter::OO_Tabular;
    bench::RecordingReporter reporter(options);
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const int cores = bench::coreCount();
    bool header = false;
    for (const bench::Declared& d : bench::declared()) {
        double subject = 0;
        double baseline = 0;
        if (!reporter.find(d.subject, subject) || !reporter.find(d.baseline, baseline) || baseline <= 0)
            continue;
        if (!header) {
            std::printf("\nRatios on this machine (%d cores, as nproc counts them), time per iteration:\n",
                        cores);
            header = true;
        }
        std::printf("  %-44s %12s vs baseline %12s  ratio %.2f\n", d.label.c_str(),
                    bench::readable(subject).c_str(), bench::readable(baseline).c_str(), subject / baseline);
    }
    bool budgetHeader = false;
    for (const bench::DeclaredBudget& b : bench::budgets()) {
        double subject = 0;
        if (!reporter.find(b.subject, subject) || b.seconds <= 0)
            continue;
        if (!budgetHeader) {
            std::printf("\nAgainst a time budget (absolute, on this machine, %d cores), time per iteration:\n",
                        cores);
            budgetHeader = true;
        }
        std::printf("  %-44s %12s of a budget of %12s  share %.2f\n", b.label.c_str(),
                    bench::readable(subject).c_str(), bench::readable(b.seconds).c_str(), subject / b.seconds);
    }
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}
