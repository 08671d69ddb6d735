/// All that the server keeps: each device's keyed texts and the arena's ladder. Safe on any thread.
/// A change is on the disk when its call returns, and a call that throws has changed nothing. A device's
/// writes and changes take turns, in the order in which they came; other calls share only the database, for
/// one read or commit at a time.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "server/arena_rules.h"
#include "server/device_locks.h"
#include "server/fair_mutex.h"
#include "server/file_lock.h"
#include "server/rivals.h"
#include "server/sqlite.h"
#include "server/standings.h"

namespace quorix::server {

/// A player on the ladder. One gets there by storing a team with a card or by reporting a match.
struct RankedPlayer {
    std::string profileText;
    std::string teamText;
    int leadMonster = 0;
    int rank = 0;
    int score = 0;
    int wins = 0;
    int losses = 0;
};

struct ScoreChange {
    int before = 0;
    int after = 0;
};

class GameStore {
public:
    static constexpr char kInMemory[] = ":memory:";
    static constexpr std::size_t kMaxRecordBytes = 1 << 20;

    /// `rivals` is asked only when the database is new. One store at a time can have a file open.
    GameStore(const std::string& file, const std::function<std::vector<Rival>()>& rivals);

    std::optional<std::string> Read(std::string_view device, std::string_view key);
    void Write(std::string_view device, std::string_view key, std::string_view text);
    /// Replaces a text, the empty one if none is stored, by what `change` makes of it. `change` runs in the
    /// device's turn, while its other writes wait and other devices' calls go on: what a call reads of its
    /// request it reads there, so that it is applied in the order in which it came.
    void Change(std::string_view device, std::string_view key,
                const std::function<std::string(std::string_view)>& change);

    /// How many of the device's writes and changes have their turn or wait for it.
    int CallsInTurn(std::string_view device) { return devices_.Users(device); }

    std::optional<RankedPlayer> FindPlayer(std::string_view device);
    /// Fewer at the end of the table. Needs 1 <= firstRank <= lastRank. Each player is read on their own,
    /// so a match reported meanwhile can move a rank.
    std::vector<RankedPlayer> Ranking(int firstRank, int lastRank);
    /// One of the players whose teams are nearest in strength, other than `device` and `avoided`.
    std::optional<RankedPlayer> FindOpponent(std::string_view device, std::string_view avoided);
    /// Moves only the reporter's figures: the opponent's stored team fought without them.
    ScoreChange RecordMatch(std::string_view device, TeamSummary team, std::string_view opponent, bool won);

private:
    struct LadderRow {
        Standing standing;
        int strength = 0;
    };

    void CreateIfNew(const std::function<std::vector<Rival>()>& rivals);
    void AddRival(const Rival& rival);
    /// Takes the database lock for each record that it reads.
    RankedPlayer Describe(std::int64_t playerId);

    // These need the database lock, unless no other thread can reach the store yet.
    std::optional<std::string> ReadText(std::string_view device, std::string_view key);
    void WriteText(std::string_view device, std::string_view key, std::string_view text);
    void WriteTeam(std::string_view device, std::string_view text, TeamSummary team);
    Standing EnterLadder(std::string_view device, TeamSummary team);
    std::optional<LadderRow> FindRow(std::string_view device);

    /// Never taken while the database lock is held.
    DeviceLocks devices_;
    /// Guards the connection, and the standings and the random draws, which change with it. Fair, since a
    /// ranking takes it once for each text that it reads.
    FairMutex databaseMutex_;
    std::optional<FileLock> fileLock_;
    Database database_;
    Standings standings_;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace quorix::server
