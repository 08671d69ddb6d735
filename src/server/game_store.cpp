/*
 * Keeps the keyed texts and the ladder in one SQLite database, with the ladder's order also held
 * in memory and rebuilt from the table at each start. Changes that touch both commit first and
 * then adjust the standings, so a failed commit leaves the two in agreement. Calls that return a
 * player find an id under the database lock, release it, and let Describe take it again for the
 * rest.
 */
#include "server/game_store.h"

#include <algorithm>
#include <cstdlib>

#include "server/bad_request.h"

namespace quorix::server {
namespace {

// Must equal the user_version that the last line of the schema sets, or a database just created
// would be refused at the next start.
constexpr int kSchemaVersion = 1;
constexpr char kSchema[] = R"(
    CREATE TABLE records (
        device TEXT NOT NULL,
        key    TEXT NOT NULL,
        value  TEXT NOT NULL,
        PRIMARY KEY (device, key));
    CREATE TABLE ladder (
        id           INTEGER PRIMARY KEY,
        device       TEXT NOT NULL UNIQUE,
        score        INTEGER NOT NULL,
        wins         INTEGER NOT NULL DEFAULT 0,
        losses       INTEGER NOT NULL DEFAULT 0,
        strength     INTEGER NOT NULL,
        lead_monster INTEGER NOT NULL);
    CREATE INDEX ladder_by_strength ON ladder (strength);
    CREATE VIEW opponents AS
        SELECT id, device, strength FROM ladder
        WHERE strength != 0  -- as "> 0", SQLite would walk the index from there in every search
          AND EXISTS (SELECT 1 FROM records WHERE records.device = ladder.device AND key = 'UserData')
          AND EXISTS (SELECT 1 FROM records WHERE records.device = ladder.device AND key = 'TeamData');
    PRAGMA user_version = 1;
)";

constexpr std::string_view kProfileKey = "UserData";
constexpr std::string_view kTeamKey = "TeamData";
/// Clients show a player's own nickname only when this key holds "1".
constexpr std::string_view kShowNicknameKey = "DefaultNickName";

/// How many of the nearest teams an opponent is drawn from.
constexpr int kOpponentChoice = 8;

std::optional<FileLock> LockUnlessInMemory(const std::string& file) {
    if (file == GameStore::kInMemory) return std::nullopt;
    return std::make_optional<FileLock>(file + ".lock");
}

void RefuseIfTooLong(std::string_view text) {
    if (text.size() > GameStore::kMaxRecordBytes) throw BadRequest("record too long");
}

int IntAt(const Query& query, int column) {
    return static_cast<int>(query.Integer(column));
}

}  // namespace

// Members are built in the order of their declaration, so the file is locked before the database
// is opened and stays locked until it is closed.
GameStore::GameStore(const std::string& file, const std::function<std::vector<Rival>()>& rivals)
    : fileLock_(LockUnlessInMemory(file)), database_(file) {
    CreateIfNew(rivals);
    Query rows = database_.Select("SELECT score, id FROM ladder ORDER BY score DESC, id");
    while (rows.Step()) standings_.Add({IntAt(rows, 0), rows.Integer(1)});
}

void GameStore::CreateIfNew(const std::function<std::vector<Rival>()>& rivals) {
    const int version = [this] {
        Query query = database_.Select("PRAGMA user_version");
        query.Step();
        return IntAt(query, 0);
    }();
    if (version == kSchemaVersion) return;
    // SQLite reports 0 where no version was ever set, so 0 stands for a new database.
    if (version != 0) throw std::runtime_error("it was written by another version of the server");

    // The tables, the version and the rivals go in together. If a rival fails, the version is
    // still 0 and the next start creates everything afresh.
    Transaction transaction(database_);
    database_.RunScript(kSchema);
    for (const Rival& rival : rivals()) AddRival(rival);
    transaction.Commit();
}

// Adds no standing, since the constructor loads the whole ladder afterwards. A device listed twice
// breaks the ladder's UNIQUE rule.
void GameStore::AddRival(const Rival& rival) {
    WriteText(rival.device, kProfileKey, rival.profileText);
    WriteText(rival.device, kTeamKey, rival.teamText);
    WriteText(rival.device, kShowNicknameKey, "1");
    const TeamSummary team = SummariseTeam(rival.teamText).value();
    database_.Execute(
        "INSERT INTO ladder (device, score, wins, losses, strength, lead_monster) VALUES (?, ?, ?, ?, ?, ?)",
        rival.device, rival.score, rival.wins, rival.losses, team.strength, team.leadMonster);
}

std::optional<std::string> GameStore::Read(std::string_view device, std::string_view key) {
    const std::scoped_lock lock(databaseMutex_);
    return ReadText(device, key);
}

void GameStore::Write(std::string_view device, std::string_view key, std::string_view text) {
    // Refused before any lock, so that an oversized text waits for nobody.
    RefuseIfTooLong(text);
    // Held so that the write cannot fall between the read and the write of the device's change, and taken
    // before the team is summarised, so that the device's calls are applied in the order in which they came.
    const auto deviceLock = devices_.Lock(device);
    // Outside the database lock, so that one player's big team holds up no other player.
    const auto team =
        key == kTeamKey ? SummariseTeam(text).value_or(TeamSummary{}) : std::optional<TeamSummary>();
    const std::scoped_lock lock(databaseMutex_);
    // Set for the team key even when the text is no team; such a text is stored all the same, with
    // an empty summary.
    if (team) {
        WriteTeam(device, text, *team);
    } else {
        WriteText(device, key, text);
    }
}

// Read takes and releases the database lock, so `change` runs under the device lock alone. If it
// throws, nothing has been written. Only the record is replaced; the ladder row stays as it is.
void GameStore::Change(std::string_view device, std::string_view key,
                       const std::function<std::string(std::string_view)>& change) {
    const auto deviceLock = devices_.Lock(device);
    const std::string changed = change(Read(device, key).value_or(""));
    const std::scoped_lock lock(databaseMutex_);
    WriteText(device, key, changed);
}

std::optional<std::string> GameStore::ReadText(std::string_view device, std::string_view key) {
    Query query = database_.Select("SELECT value FROM records WHERE device = ? AND key = ?", device, key);
    if (!query.Step()) return std::nullopt;
    return query.Text(0);
}

void GameStore::WriteText(std::string_view device, std::string_view key, std::string_view text) {
    // Checked here too, since the results of Change and the texts of rivals do not pass through
    // Write.
    RefuseIfTooLong(text);
    database_.Execute("INSERT INTO records VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET value = excluded.value",
                      device, key, text);
}

// A known player keeps their score, so their standing needs no change. A device without a row
// enters the ladder only with a strength above 0; otherwise just its text is stored. A player
// whose strength falls to 0 stays on the ladder but drops out of the `opponents` view.
void GameStore::WriteTeam(std::string_view device, std::string_view text, TeamSummary team) {
    std::optional<Standing> newcomer;
    Transaction transaction(database_);
    WriteText(device, kTeamKey, text);
    if (FindRow(device)) {
        database_.Execute("UPDATE ladder SET strength = ?, lead_monster = ? WHERE device = ?", team.strength,
                          team.leadMonster, device);
    } else if (team.strength > 0) {
        newcomer = EnterLadder(device, team);
    }
    transaction.Commit();
    if (newcomer) standings_.Add(*newcomer);
}

// Runs inside the caller's transaction and leaves it to the caller to add the standing once that
// has committed. The row is read back for the id that SQLite gave it.
Standing GameStore::EnterLadder(std::string_view device, TeamSummary team) {
    database_.Execute("INSERT INTO ladder (device, score, strength, lead_monster) VALUES (?, ?, ?, ?)",
                      device, kStartScore, team.strength, team.leadMonster);
    return FindRow(device).value().standing;
}

std::optional<GameStore::LadderRow> GameStore::FindRow(std::string_view device) {
    Query query = database_.Select("SELECT score, id, strength FROM ladder WHERE device = ?", device);
    if (!query.Step()) return std::nullopt;
    return LadderRow{{IntAt(query, 0), query.Integer(1)}, IntAt(query, 2)};
}

// The rank is read with the score, so that the two agree; the texts, each up to a record long, are read
// one at a time, so that another call waits for no more than one of them.
RankedPlayer GameStore::Describe(std::int64_t playerId) {
    RankedPlayer player;
    std::string device;
    {
        const std::scoped_lock lock(databaseMutex_);
        Query query = database_.Select(
            "SELECT device, lead_monster, score, wins, losses FROM ladder WHERE id = ?", playerId);
        // The row is there, since ids come from the ladder and no statement here deletes from it.
        query.Step();
        device = query.Text(0);
        player.leadMonster = IntAt(query, 1);
        player.score = IntAt(query, 2);
        player.rank = standings_.RankOf({player.score, playerId});
        player.wins = IntAt(query, 3);
        player.losses = IntAt(query, 4);
    }
    // Read takes the database lock itself, so the block above must have released it. A player who
    // entered by reporting a match may have stored neither text, and then gets empty ones.
    player.profileText = Read(device, kProfileKey).value_or("");
    player.teamText = Read(device, kTeamKey).value_or("");
    return player;
}

std::optional<RankedPlayer> GameStore::FindPlayer(std::string_view device) {
    std::optional<LadderRow> row;
    {
        const std::scoped_lock lock(databaseMutex_);
        row = FindRow(device);
    }
    if (!row) return std::nullopt;
    return Describe(row->standing.playerId);
}

std::vector<RankedPlayer> GameStore::Ranking(int firstRank, int lastRank) {
    std::vector<Standing> ranked;
    {
        const std::scoped_lock lock(databaseMutex_);
        const auto between = standings_.Between(firstRank, lastRank);
        // Copied, since another call may change the standings once the lock is released.
        ranked.assign(between.begin(), between.end());
    }
    std::vector<RankedPlayer> players;
    for (const Standing& standing : ranked) players.push_back(Describe(standing.playerId));
    return players;
}

std::optional<RankedPlayer> GameStore::FindOpponent(std::string_view device, std::string_view avoided) {
    std::int64_t chosen = 0;
    {
        const std::scoped_lock lock(databaseMutex_);
        // A device that is not on the ladder searches from strength 0.
        const int strength = FindRow(device).value_or(LadderRow{}).strength;
        // Each inner search goes outwards from ?1 and stops after eight rows. The nearest eight
        // overall cannot include more than eight from one side, so the two halves are enough. From
        // strength 100, teams of 90, 105 and 130 lie 10, 5 and 30 away and come out as 105, 90,
        // 130.
        Query nearest = database_.Select(R"(
            SELECT id FROM (
                SELECT * FROM (SELECT id, strength FROM opponents WHERE strength >= ?1 AND device NOT IN (?2, ?3)
                               ORDER BY strength LIMIT ?4)
                UNION ALL
                SELECT * FROM (SELECT id, strength FROM opponents WHERE strength < ?1 AND device NOT IN (?2, ?3)
                               ORDER BY strength DESC LIMIT ?4))
            ORDER BY abs(strength - ?1) LIMIT ?4)",
                                         strength, device, avoided, kOpponentChoice);
        std::vector<std::int64_t> candidates;
        while (nearest.Step()) candidates.push_back(nearest.Integer(0));
        if (candidates.empty()) return std::nullopt;
        chosen = candidates[random_() % candidates.size()];
    }
    return Describe(chosen);
}

// Holds the lock throughout, so that both scores come from the same state of the ladder. `team`
// counts only for a reporter without a row, who enters with kStartScore before the match is
// scored.
ScoreChange GameStore::RecordMatch(std::string_view device, TeamSummary team, std::string_view opponent,
                                   bool won) {
    const std::scoped_lock lock(databaseMutex_);
    const auto opponentRow = FindRow(opponent);
    // Refused before the reporter can enter the ladder.
    if (!opponentRow || opponent == device) throw BadRequest("no such opponent");

    Transaction transaction(database_);
    const auto row = FindRow(device);
    const Standing before = row ? row->standing : EnterLadder(device, team);
    const Standing after{ScoreAfterMatch(before.score, opponentRow->standing.score, won), before.playerId};
    database_.Execute("UPDATE ladder SET score = ?, wins = wins + ?, losses = losses + ? WHERE id = ?",
                      after.score, won ? 1 : 0, won ? 0 : 1, after.playerId);
    transaction.Commit();

    // The score is part of a standing, so the old one must go when the new one comes. A newcomer's
    // starting one was never added.
    if (row) standings_.Remove(before);
    standings_.Add(after);
    return {before.score, after.score};
}

}  // namespace quorix::server
