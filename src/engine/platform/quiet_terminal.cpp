/*
 * Points the standard error descriptor at /dev/null and later restores it from a copy, which
 * silences C libraries and the other threads too.
 */
#include "engine/platform/quiet_terminal.h"

#include <fcntl.h>
#include <unistd.h>

namespace quorix {

// The copy is closed on exec, so child programs do not inherit it. If it is negative, both
// constructor and destructor leave the stream alone.
QuietTerminal::QuietTerminal() : original_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    const int nowhere = original_ < 0 ? -1 : open("/dev/null", O_WRONLY);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietTerminal::~QuietTerminal() {
    if (original_ < 0) return;
    dup2(original_, STDERR_FILENO);
    close(original_);
}

}  // namespace quorix
