/// Every test program that links this support starts each test in the state in which the process began,
/// as when ctest gives each test a process of its own. After each test, fixture included, it resets the
/// world (see `World::Reset`: every layer forgets its static state, and settings such as the data folder
/// go back to their built-in values) and restores the assets folder and the environment variables.
///
/// So a test or fixture need not undo what it defined, installed in the hub or set. Two things stay as a
/// test leaves them, so a fixture that relies on them sets them itself: the machine's services
/// (`Service<>::Install`, as a fake web or sound output) and the screen size. What lies outside the
/// process, such as a server or a thread that it started, is its own to end.
#pragma once

namespace quorix {

/// What runs after each test; for the rare test that needs it midway, say between two games.
void StartProcessAfresh();

}  // namespace quorix
