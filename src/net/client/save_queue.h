/// The order of the player's writes: they reach the server in the order they were started, and one that
/// fails is remembered until a later save of the same record is confirmed.
#pragma once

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

class SaveQueue {
public:
    /// Runs the save on a worker of its own once every earlier save has ended. From any thread.
    static void Start(Save save);

    // The rest is for the main thread.

    /// Takes in the outcomes of the saves that have ended. The watchers call it every frame.
    static void Settle();
    /// Repeats the save of each record that has failed and has no other save under way.
    static void RepeatFailed();
    /// Settles saves until none is under way, repeating the failed ones once, for at most that many real
    /// seconds. True when everything is confirmed.
    static bool Flush(double seconds);
    /// Drops all outcomes and failures. Call it once the workers have ended.
    static void Forget();

    /// A save is under way from Start until it is settled.
    static bool IsUnderWay(const std::string& record);
    static bool IsIdle();
    static bool HasFailures();
};

}  // namespace quorix
