#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace quorix {

/// What the command line knows of a `Setting`.
struct SettingEntry {
    std::string name;
    std::string help;
    std::variant<std::string*, bool*, int*, std::uint64_t*, double*> value;
    /// Says what is wrong with the value, or nothing.
    std::function<std::string()> check;
    bool* given;
    /// Back to the built-in value, as if it had never been given.
    std::function<void()> reset;
};

/// Every setting of the program.
std::vector<SettingEntry>& AllSettings();
/// Gives every setting its built-in value again, for a fresh start in the same process.
void ResetAllSettings();

/// A value that `--name` or a line `name = value` of the config file overrides, and that `--help` lists.
/// Define it at namespace scope beside the code that reads it:
///     inline Setting<int> serverPort{"server-port", 50052, "The game server's port"};
template <class T>
class Setting {
public:
    /// Says what is wrong with a value, or returns an empty text.
    using Check = std::string (*)(const T&);

    Setting(std::string name, T fallback, std::string help, Check check = nullptr) : value_(fallback) {
        auto checkValue = [this, check] { return check ? check(value_) : std::string(); };
        auto reset = [this, builtIn = std::move(fallback)] {
            value_ = builtIn;
            given_ = false;
        };
        AllSettings().push_back({std::move(name), std::move(help), &value_, checkValue, &given_, reset});
    }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

    const T& Get() const { return value_; }
    /// False while the value is the built-in one.
    bool IsGiven() const { return given_; }

    void Set(T value) {
        value_ = std::move(value);
        given_ = true;
    }

private:
    T value_;
    bool given_ = false;
};

}  // namespace quorix
