#pragma once

#include <iosfwd>
#include <optional>

namespace quorix {

/// Sets every `Setting` from the flags and from the file of `--config`; a flag wins over the file.
/// Gives an exit status when the program should end at once: after `--help` or `--version`, and after a
/// mistake, which is reported in one line.
std::optional<int> ApplyCommandLine(int argc, const char* const* argv, std::ostream& out,
                                    std::ostream& errors);

}  // namespace quorix
