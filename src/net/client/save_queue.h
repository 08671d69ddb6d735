/// The order of the player's writes: they reach the server as they were started, but for a held record, which
/// waits for a grant. One that fails is remembered until a later save of the same record is confirmed.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace quorix {

struct Save {
    /// What is saved: a key of save_keys.h. All card pages count as the one record save_key::kCards.
    std::string record;
    /// Makes the blocking calls, on a worker, with texts taken before Start. True when all were confirmed.
    std::function<bool()> send;
    /// Starts a whole save of the record from the state at that time, on the main thread.
    /// Without it a failure is forgotten.
    std::function<void()> repeat;
    /// Told the outcome on the main thread, in the order of the saves and before any repeat.
    std::function<void(bool confirmed)> settled;
    /// Writes only a part of the record, so its success does not make up for an earlier failure.
    bool partial = false;
};

/// A write that consumes waits for the write that grants, so that an action cut short leaves too much, never
/// too little. A grant is the newest save of a record at the time that something waits for it. It counts as
/// confirmed once it is confirmed while its record has no failure left; when it fails, or is confirmed while
/// an older failure stands, once a later whole save of its record is confirmed. Nothing that waits for it
/// goes out before that, neither at quit nor after it: what still waits when the game ends is dropped.
class SaveQueue {
public:
    /// Runs the save on a worker of its own once every earlier save has ended, unless its record is held:
    /// then it waits with the other held saves of that record, in their order. From any thread.
    static void Start(Save save);

    // The rest is for the main thread.

    /// Holds every save of `record` started from now on, its repeats too, until the grant of `grantRecord`
    /// is confirmed. Does nothing when no save of `grantRecord` is under way or failed. The records differ.
    static void Hold(const std::string& record, const std::string& grantRecord);
    /// Runs `then` once the grant of `grantRecord` is confirmed; at once when nothing of that record is
    /// under way or failed. For the removals that belong to the granting record itself.
    static void WhenConfirmed(const std::string& grantRecord, std::function<void()> then);

    /// Takes in the outcomes of the saves that have ended, and lets go what waited for them. The watchers
    /// call it every frame.
    static void Settle();
    /// Repeats the save of each record that has failed and has no other save under way.
    static void RepeatFailed();
    /// Settles saves until none is under way, repeating the failed ones once, for at most that many real
    /// seconds. True when everything is confirmed and nothing is still held.
    static bool Flush(double seconds);
    /// Drops all outcomes, failures and held saves. Call it once the workers have ended.
    static void Forget();

    /// A save is under way from Start until it is settled, and so while it is held.
    static bool IsUnderWay(const std::string& record);
    /// No save is being sent. Held saves are not: they wait for a grant that is under way or failed.
    static bool IsIdle();
    static bool HasFailures();
    /// How many holds and steps wait for a grant.
    static std::size_t Waiting();
};

}  // namespace quorix
