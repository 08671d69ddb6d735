/// What the checks find: each figure beside its target, and the verdict on all of them.
#pragma once

#include <limits>
#include <string>
#include <vector>

namespace quorix::balance {

inline constexpr double kMinute = 60;
inline constexpr double kHour = 60 * kMinute;
/// The time of something that did not happen.
inline constexpr double kNever = std::numeric_limits<double>::infinity();

/// Figures are shares from 0 to 1, or seconds; this is how they are shown.
enum class Unit { Percent, Seconds, Minutes, Hours };

struct Target {
    double least = -kNever;
    double most = kNever;
};
constexpr Target AtLeast(double least) {
    return {.least = least};
}
constexpr Target AtMost(double most) {
    return {.most = most};
}

class Report {
public:
    /// With `detailed`, the text also has the tables that a designer tunes by.
    explicit Report(bool detailed) : detailed_(detailed) {}

    void Heading(const std::string& title);
    void Judge(const std::string& what, double figure, Unit unit, Target target);
    /// A figure without a target.
    void Note(const std::string& what, double figure, Unit unit);
    void Detail(const std::string& line);

    bool Holds() const { return missed_ == 0; }
    /// Ends with the verdict's line.
    std::string Text() const;

private:
    bool detailed_;
    std::string text_;
    int judged_ = 0;
    int missed_ = 0;
};

/// How often something came about.
struct Tally {
    int hits = 0;
    int tries = 0;

    void Count(bool hit) { *this += {hit, 1}; }
    void operator+=(Tally other) {
        hits += other.hits;
        tries += other.tries;
    }
    /// Not a number without a try, which misses every target.
    double Share() const { return static_cast<double>(hits) / tries; }
};

/// `kNever` without any value.
double Median(std::vector<double> values);

}  // namespace quorix::balance
