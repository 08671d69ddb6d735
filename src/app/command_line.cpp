/*
 * Turns the registered settings into command-line options and applies what the user gave. The
 * options must all exist before parsing, which writes straight into the settings' values; only
 * then are the given ones marked and checked. Each outcome of the parser, which reports by
 * exception, becomes either an exit status or permission to go on.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <ostream>

#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/platform/setting.h"

namespace quorix {

namespace {

// Differs from the `EXIT_FAILURE` that `main` returns when the game itself fails.
constexpr int kUsageError = 2;
constexpr int kHelpColumn = 34;

/// CLI11 would take "-1" for a huge unsigned number, and an empty text for 0.
template <class Number>
std::string CheckNumber(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12x" yields 12 but stops at the x, and is refused. An empty
    // result tells CLI11 that the value is valid.
    if (error == std::errc() && end == text.data() + text.size()) return {};
    return fmt::format("\"{}\" is not a number that it can take", text);
}

template <class T>
void AddOption(CLI::App& parser, const SettingEntry& setting, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        parser.add_flag("--" + setting.name, value, setting.help);
    } else {
        CLI::Option* option = parser.add_option("--" + setting.name, value, setting.help);
        // The help shows a default only if it says something: "00.LogoScene" appears, but a seed
        // of 0 or an empty text does not.
        if (value != T{}) option->capture_default_str();
        if constexpr (std::is_arithmetic_v<T>) option->check(CheckNumber<T>);
    }
}

void AddSettings(CLI::App& parser) {
    // They register in link order, which means nothing to a reader of --help.
    std::ranges::sort(AllSettings(), {}, &SettingEntry::name);
    for (const SettingEntry& setting : AllSettings()) {
        // The variant holds a pointer to the setting's value, so sorting the entries does not
        // disturb where the parser writes.
        std::visit([&](auto* value) { AddOption(parser, setting, *value); }, setting.value);
    }
}

void CheckGivenSettings(const CLI::App& parser) {
    for (const SettingEntry& setting : AllSettings()) {
        if (parser.count("--" + setting.name) == 0) continue;
        *setting.given = true;
        // Runs only for settings that were given, so a default need not pass its own check. The
        // exception is a `ParseError` and is reported like any other mistake.
        const std::string problem = setting.check();
        if (!problem.empty()) throw CLI::ValidationError("--" + setting.name, problem);
    }
}

}  // namespace

std::optional<int> ApplyCommandLine(int argc, const char* const* argv, std::ostream& out,
                                    std::ostream& errors) {
    const std::string program(Application::kIdentifier);
    CLI::App parser("Quorix: collect monster cards and send them into battle.", program);
    parser.get_formatter()->column_width(kHelpColumn);
    parser.set_version_flag("--version",
                            fmt::format("{} {}", Application::kProductName, Application::Version()));
    const CLI::Option* config = parser.set_config("--config", "", "A file of lines such as: seed = 7");
    // An unknown name in the file then raises a `ConfigError` instead of being ignored.
    parser.allow_config_extras(CLI::config_extras_mode::error);
    AddSettings(parser);

    try {
        parser.parse(argc, argv);
        CheckGivenSettings(parser);
        return std::nullopt;
    } catch (const CLI::Success& finished) {
        // `Success` and `ConfigError` both derive from `ParseError`, so their handlers must stand
        // before the general one. This one prints the help or the version.
        return parser.exit(finished, out, errors);
    } catch (const CLI::ConfigError& error) {
        const std::string problem =
            ReplaceAll(error.what(), "INI was not able to parse", "there is no setting");
        errors << fmt::format("{}: {}: {} (see --help)\n", program, config->as<std::string>(), problem);
    } catch (const CLI::ParseError& error) {
        errors << fmt::format("{}: {} (see --help)\n", program, error.what());
    }
    return kUsageError;
}

}  // namespace quorix
