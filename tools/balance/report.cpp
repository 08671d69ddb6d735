/*
 * Gathers the report as text while the checks run, and counts the judged and missed targets for
 * the verdict. Text adds that verdict only to the copy it returns, so calling it changes nothing.
 */
#include "balance/report.h"

#include <fmt/core.h>

#include <algorithm>

namespace quorix::balance {
namespace {

// Shares come in as fractions and times in seconds: 0.984 becomes "98.4 %".
std::string Show(double figure, Unit unit) {
    if (figure == kNever) return "never";
    switch (unit) {
        case Unit::Percent: return fmt::format("{:.3g} %", figure * 100);
        case Unit::Seconds: return fmt::format("{:.3g} s", figure);
        case Unit::Minutes: return fmt::format("{:.3g} min", figure / kMinute);
        case Unit::Hours: return fmt::format("{:.3g} h", figure / kHour);
    }
    return {};
}

// An infinite limit marks the side on which the target is open.
std::string Show(Target target, Unit unit) {
    if (target.most == kNever) return "at least " + Show(target.least, unit);
    if (target.least == -kNever) return "at most " + Show(target.most, unit);
    return Show(target.least, unit) + " to " + Show(target.most, unit);
}

std::string Line(const char* mark, const std::string& what, const std::string& figure) {
    return fmt::format("  {:<5} {:<62} {:>9}", mark, what, figure);
}

}  // namespace

void Report::Heading(const std::string& title) {
    text_ += title + "\n";
}

void Report::Judge(const std::string& what, double figure, Unit unit, Target target) {
    // Both limits belong to the target, and the unrounded figure counts: 0.97996 shows as "98 %"
    // yet misses a least of 0.98.
    const bool holds = figure >= target.least && figure <= target.most;
    ++judged_;
    if (!holds) ++missed_;
    text_ +=
        fmt::format("{}   {}\n", Line(holds ? "ok" : "MISS", what, Show(figure, unit)), Show(target, unit));
}

void Report::Note(const std::string& what, double figure, Unit unit) {
    text_ += Line("", what, Show(figure, unit)) + "\n";
}

void Report::Detail(const std::string& line) {
    if (detailed_) text_ += fmt::format("{:10}{}\n", "", line);
}

std::string Report::Text() const {
    // Otherwise an empty run would claim that all 0 targets hold.
    if (judged_ == 0) return text_ + "No target was judged.\n";
    return text_ + (Holds() ? fmt::format("Balanced: all {} judged targets hold.\n", judged_)
                            : fmt::format("Not balanced: {} of {} targets missed.\n", missed_, judged_));
}

double Median(std::vector<double> values) {
    if (values.empty()) return kNever;
    std::ranges::sort(values);
    // The lower of the two middle values for an even count: 2 for 1, 2, 3, 4.
    return values[(values.size() - 1) / 2];
}

}  // namespace quorix::balance
