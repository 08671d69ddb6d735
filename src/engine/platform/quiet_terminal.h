#pragma once

namespace quorix {

/// While it lives, nothing reaches the standard error stream. For probing drivers, which print pages there
/// when their device is missing.
class QuietTerminal {
public:
    QuietTerminal();
    ~QuietTerminal();
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;

private:
    int original_;
};

}  // namespace quorix
