/*
 * Loads the leaderboard page by page and keeps it in the shared board. StartGetRankInfos empties
 * the lists and starts two workers, one for the first page and one for the player's own entry; a
 * later page needs another call of StartOtherRankInfos or GetRankInfos. The server is asked
 * without the lock, and a result is stored under it if its request is still current. BeginLoad
 * raises the load number, which makes older results fall away.
 */
#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "data/rules/game_data.h"
#include "data/rules/signals.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "net/client/greeter_client.h"

namespace quorix {
namespace {

using Entries = std::vector<RankPtr>;

/// Which ranks are wanted, and by which load.
struct PageRequest {
    int load = 0;
    int rankDataStartIndex = GameData::rankDataStartIndexInit;
    int rankDataEndIndex = GameData::rankDataEndIndexInit;

    bool operator==(const PageRequest&) const = default;
};

/// What the workers share with the main thread. GameData's ranking flags change only under the same lock.
struct Board {
    std::mutex mutex;
    PageRequest next;
    std::map<int, Entries> allRankData;
    Entries allEntries;
    RankPtr ownEntry;
} board;

PageRequest NextRequest() {
    const std::lock_guard lock(board.mutex);
    return board.next;
}

/// Empties the lists and makes every request under way an outdated one.
void BeginLoad(bool isOver) {
    const std::lock_guard lock(board.mutex);
    // The fields not named here take their defaults, so paging starts over at the first page.
    board.next = {.load = board.next.load + 1};
    board.allRankData.clear();
    board.allEntries.clear();
    GameData::getDataTimes = 0;
    GameData::getRankDataIsOver = isOver;
    GameData::curIsGettingData = !isOver;
}

/// Nothing when the request fails or its reply is no page.
std::optional<Entries> FetchPage(const std::string& deviceId, const PageRequest& request) {
    std::string reply;
    if (!GreeterClient::GetRankInfoByRank(deviceId, std::to_string(request.rankDataStartIndex),
                                          std::to_string(request.rankDataEndIndex), reply)) {
        return std::nullopt;
    }
    Log::Info("================RanK 排名数据 解析=============");
    const auto page = json::TryFromJson<AreanInfos>(reply);
    if (!page) return std::nullopt;

    Entries entries;
    // An entry is a text of its own, read separately. Empty or unreadable ones are skipped, so a
    // page can hold fewer entries than the range asked for.
    for (const std::string& text : page->RankInfoByRank) {
        if (text.empty()) continue;
        Log::Info("拉取排行榜数据==={}", text);
        const RankPtr entry = ReadRankEntry(text);
        if (!entry) continue;
        Log::Info("卡牌ID==={}", entry->UserCardID);
        UserInfo& profile = entry->SelfInfoInstance;
        ApplyGuestNameRule(profile.NickName, FetchNickNameMark(profile.deviceID));
        entries.push_back(entry);
    }
    return entries;
}

/// With the board locked. False after the last page.
bool AdvancePaging() {
    PageRequest& next = board.next;
    // If pages were 20 long and the limit 50, the ranges would run 1-20, 21-40 and 41-50; the next
    // start, 61, is past the limit and paging ends.
    if (next.rankDataStartIndex + GameData::rankDataOffset > ConstData::rankMaxShow) return false;
    next.rankDataStartIndex += GameData::rankDataOffset;
    next.rankDataEndIndex =
        std::min(next.rankDataEndIndex + GameData::rankDataOffset, ConstData::rankMaxShow);
    ++GameData::getDataTimes;
    return true;
}

void LoadPage(const std::string& deviceId, const PageRequest& request) {
    // Fetched before taking the lock, so that callers reading the board do not wait for the
    // server.
    const std::optional<Entries> entries = FetchPage(deviceId, request);

    const std::lock_guard lock(board.mutex);
    // Two calls can fetch the same page. The first to finish moves board.next on, so the second no
    // longer matches and adds no duplicates.
    if (request != board.next || Worker::StopToken().stop_requested()) return;
    // After the last page board.next stays put, so a repeated request still matches; the over flag
    // then keeps its entries out.
    if (entries && !GameData::getRankDataIsOver) {
        board.allEntries.insert(board.allEntries.end(), entries->begin(), entries->end());
        board.allRankData[GameData::getDataTimes] = *entries;
    }
    // A failed page ends the load just as the last page does, and StartOtherRankInfos then starts
    // nothing until a new load begins.
    if (!entries || !AdvancePaging()) GameData::getRankDataIsOver = true;
    GameData::curIsGettingData = false;
}

void LoadOwnEntry(const std::string& deviceId, const std::string& timeSpan, int load) {
    std::string reply;
    if (!GreeterClient::GetRankInfoByTime(deviceId, timeSpan, reply)) return;
    Log::Info("获取玩家自身排行榜数据=={}", reply);
    const RankPtr entry = ReadRankEntry(reply);
    if (!entry) return;
    const KeyReply nickNameMark = FetchNickNameMark(deviceId);
    if (nickNameMark.IsAnswered()) Log::Info("用户昵称=={}", nickNameMark.value);
    ApplyGuestNameRule(entry->SelfInfoInstance.NickName, nickNameMark);

    const std::lock_guard lock(board.mutex);
    // Compares just the load number, because paging may move the rest of the request on while this
    // entry is being fetched.
    if (load != board.next.load || Worker::StopToken().stop_requested()) return;
    board.ownEntry = entry;
    Log::Info("自身排行榜数据信息===");
    PlayerInfoSignals::rankScore.Set(entry->RankInfoInstance.score);
}

}  // namespace

void GameData::StartGetRankInfos(const std::string& deviceId) {
    Log::Info("即将开始更新排行榜数据===");
    // Must come before the jobs: a request made earlier would carry the old load number and its
    // result would be dropped.
    BeginLoad(false);
    StartOtherRankInfos(deviceId);
    StartWorker([deviceId, load = NextRequest().load] { LoadOwnEntry(deviceId, "", load); });
}

void GameData::StartOtherRankInfos(const std::string& deviceId) {
    const std::lock_guard lock(board.mutex);
    if (getRankDataIsOver) return;
    curIsGettingData = true;
    // The request is copied under the lock. The job takes the same lock, which is not recursive,
    // so it must not run on this thread.
    StartWorker([deviceId, request = board.next] { LoadPage(deviceId, request); });
}

void GameData::UpdateRankDataInfos(const std::string& deviceId) {
    curIsGettingData = true;
    GetRankInfos(deviceId, false);
}

void GameData::GetRankInfos(const std::string& deviceId, bool /*nextIs*/) {
    LoadPage(deviceId, NextRequest());
}

void GameData::GetRankSelfInfos(const std::string& deviceId, const std::string& timeSpan) {
    LoadOwnEntry(deviceId, timeSpan, NextRequest().load);
}

std::optional<Entries> GameData::TakeRankPage(int page) {
    const std::lock_guard lock(board.mutex);
    const auto found = board.allRankData.find(page);
    if (found == board.allRankData.end()) return std::nullopt;
    // Leaves an empty list under the page number, so a second take gives an empty page, while
    // nullopt means that the page is not there.
    return std::exchange(found->second, {});
}

Entries GameData::curRankAllDataInfos() {
    const std::lock_guard lock(board.mutex);
    return board.allEntries;
}

RankPtr GameData::RankSelfInfos() {
    const std::lock_guard lock(board.mutex);
    return board.ownEntry;
}

void GameData::ResetRanking() {
    // Takes and releases the lock itself, so it has to be called before the lock below. Its new
    // load number also keeps a late LoadOwnEntry from bringing the old entry back.
    BeginLoad(true);
    const std::lock_guard lock(board.mutex);
    board.ownEntry = nullptr;
    RankDetailInstance = nullptr;
    PlayerInfoSignals::rankScore.Set(PlayerInfoSignals::kStartingScore);
}

}  // namespace quorix
