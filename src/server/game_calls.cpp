/*
 * Turns the text fields of requests into calls of the game store, and what the store returns into
 * reply texts. The helpers at the top check names, numbers, batches and teams, and throw
 * BadRequest, which ends the call. An empty reply means success with nothing to tell. The handlers
 * keep nothing between calls; the player's data lives in store_.
 */
#include "server/game_calls.h"

#include <fmt/core.h>
#include <myrpc.pb.h>

#include <charconv>

#include "server/bad_request.h"
#include "server/game_store.h"
#include "server/json_text.h"
#include "server/record_batches.h"

namespace quorix::server {
namespace {

constexpr std::size_t kMaxNameBytes = 256;
constexpr int kMaxRanksPerPage = 100;
constexpr char kWon[] = "0";
constexpr char kLost[] = "1";

// Hands back the checked reference, so it can stand inside an argument list. The limit counts
// bytes, not characters: a Chinese character takes three in UTF-8.
const std::string& Name(const std::string& text, const char* field) {
    if (text.empty() || text.size() > kMaxNameBytes) {
        throw BadRequest(fmt::format("{} must be 1 to {} bytes long", field, kMaxNameBytes));
    }
    return text;
}

const std::string& Device(const Quorix::HelloRequest& request) {
    return Name(request.weichatcode(), "WeiChatCode");
}

// The whole text must be the number: 12 passes, while 12a, +12, a leading space, an empty text and
// a value too large for int are refused.
int Number(const std::string& text, const char* field, int lowest) {
    int number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || number < lowest) {
        throw BadRequest(fmt::format("{} must be a whole number from {} up", field, lowest));
    }
    return number;
}

/// A client's batch is far smaller than a stored page, and an oversized one is refused before it is read.
const std::string& BatchText(const std::string& text, const char* field) {
    if (text.size() > GameStore::kMaxRecordBytes) throw BadRequest(fmt::format("{} is too long", field));
    return text;
}

TeamSummary Team(const std::string& text, const char* field) {
    // The size is tested first, so an oversized text is never parsed and is refused with the same
    // message.
    const auto team = text.size() <= GameStore::kMaxRecordBytes ? SummariseTeam(text) : std::nullopt;
    if (!team) throw BadRequest(fmt::format("{} is not a team", field));
    return *team;
}

// Numbers go out as strings, and the team and profile as texts within the JSON, not as nested
// objects.
std::string OpponentText(const RankedPlayer& player) {
    return Json{{"TeamData", player.teamText},
                {"UserData", player.profileText},
                {"losecnt", std::to_string(player.losses)},
                {"rank", std::to_string(player.rank)},
                {"score", std::to_string(player.score)},
                {"wincnt", std::to_string(player.wins)}}
        .dump();
}

std::string RankingEntryText(const RankedPlayer& player) {
    return Json{{"TeamData", player.teamText},
                {"UserData", player.profileText},
                {"MID", std::to_string(player.leadMonster)},
                {"rank", std::to_string(player.rank)},
                {"score", std::to_string(player.score)},
                {"wincnt", std::to_string(player.wins)},
                {"losecnt", std::to_string(player.losses)}}
        .dump();
}

}  // namespace

std::string GameCalls::WeiChatLogin(const Request& request) {
    if (!acceptWeChatLogins_) throw BadRequest("this server cannot check WeChat tokens");
    Name(request.wxtoken(), "wxToken");
    const std::string& device = Name(request.deviceid(), "deviceID");
    // The device ID comes back as WeiChatCode too, the field by which Device identifies the caller
    // in the other calls.
    return Json{{"DeviceID", device}, {"WeiChatCode", device}, {"NickName", "微信用户"}}.dump();
}

std::string GameCalls::GetUserInfo(const Request& request) {
    auto text = store_.Read(Device(request), Name(request.keystr(), "keyStr"));
    // Only an absent record is refused; an empty one is returned as it is.
    if (!text) throw BadRequest("no such record");
    return std::move(*text);
}

std::string GameCalls::SetUserInfo(const Request& request) {
    store_.Write(Device(request), Name(request.keystr(), "keyStr"), request.setvalue());
    return {};
}

// A batch is read in its device's turn, so that the device's calls are applied in the order in which they
// came, and outside the database lock, so that reading it holds up no other player.
std::string GameCalls::OperateMonsterData(const Request& request) {
    const std::string& cards = BatchText(request.setvalue(), "setValue");
    const std::string& codes = BatchText(request.operateidx(), "operateIdx");
    // An idx of 3 selects UserMonsterData3, and a negative one is refused.
    const std::string key = fmt::format("UserMonsterData{}", Number(request.idx(), "idx", 0));
    // The function refers to texts inside the request, so it must not be kept beyond this call.
    store_.Change(Device(request), key, [&cards, &codes](std::string_view page) {
        const RecordBatch batch = ReadCardBatch(cards, codes);
        return ApplyBatch(page, batch);
    });
    return {};
}

std::string GameCalls::OperateShopData(const Request& request) {
    const std::string& offers = BatchText(request.setvalue(), "setValue");
    store_.Change(Device(request), "UserShopData", [&offers](std::string_view shop) {
        const RecordBatch batch = ReadShopBatch(offers);
        return ApplyBatch(shop, batch);
    });
    return {};
}

std::string GameCalls::FindEnemy(const Request& request) {
    // The last opponent's uid is passed on unchecked, so it may be empty.
    const auto opponent = store_.FindOpponent(Device(request), request.lastenemyuid());
    if (!opponent) throw BadRequest("no opponent");
    return OpponentText(*opponent);
}

std::string GameCalls::GetRankInfoByTime(const Request& request) {
    const auto player = store_.FindPlayer(Device(request));
    if (!player) throw BadRequest("not ranked yet");
    return RankingEntryText(*player);
}

std::string GameCalls::GetRankInfoByRank(const Request& request) {
    // Called for its check alone: the ranking is the same for everyone, but a request without a
    // usable device name is refused.
    Device(request);
    const int first = Number(request.rank1(), "rank1", 1);
    // With first as the lowest value a reversed range is refused, and the difference below cannot
    // be negative or overflow.
    const int last = Number(request.rank2(), "rank2", first);
    // Both ends count: 1 to 100 differs by 99 and passes, 1 to 101 is refused.
    if (last - first >= kMaxRanksPerPage) throw BadRequest("too many ranks at once");

    Json entries = Json::array();
    for (const RankedPlayer& player : store_.Ranking(first, last))
        entries.push_back(RankingEntryText(player));
    // A range beyond the last player gives an empty text, not an empty list.
    if (entries.empty()) return {};
    return Json{{"RankInfoByRank", std::move(entries)}}.dump();
}

std::string GameCalls::SetPKResult(const Request& request) {
    if (request.result() != kWon && request.result() != kLost) throw BadRequest("result must be 0 or 1");
    // The opponent's team must be readable, but its summary is dropped; only the caller's own goes
    // into the match record.
    Team(request.enemyfightteam(), "enemyFightTeam");
    const ScoreChange score = store_.RecordMatch(Device(request), Team(request.myfightteam(), "myFightTeam"),
                                                 Name(request.uid(), "uid"), request.result() == kWon);
    // A score that goes from 1600 to 1616 is reported as 1600 -> 1616.
    return fmt::format("{} -> {}", score.before, score.after);
}

std::string GameCalls::Unsupported(const Request&) {
    throw BadRequest("not supported");
}

}  // namespace quorix::server
