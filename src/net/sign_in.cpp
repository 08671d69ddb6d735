/*
 * Finds out from the kIsNew record whether the device belongs to a known player, and then either
 * saves a first set of records or reads the stored ones. Both ways fill texts_, which Run hands
 * out. The steps under Run return false when the server fails or the waiting is broken off, and
 * throw when a record makes no sense. For a known player, dataKeys tells which keys can be waited
 * for, while unlisted keys are looked up and otherwise get a default in memory. CreateNewKeys
 * works later, from the texts alone, and sends those defaults through the save queue.
 */
#include "net/sign_in.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "data/player/user_egg_info.h"
#include "data/player/user_info.h"
#include "data/player/user_monster_info.h"
#include "data/player/user_shop_info.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/json/json.h"
#include "net/client/greeter_client.h"
#include "net/client/save_keys.h"
#include "net/client/save_queue.h"
#include "net/client/worker.h"

namespace quorix {
namespace {

constexpr char kNotStampedYet[] = "0";
// The mark that UserDataManager::FinishFirstLogin saves. A stored mark that is neither this nor 0,
// an empty one included, stops the sign-in.
constexpr char kStamped[] = "1";
constexpr char kGiftNotShown[] = "0";
constexpr char kShowOwnNickName[] = "1";

// Card pages count from 0, while the key list and the key table name the cards once, without a
// number.
std::string CardPageKey(int page) {
    return save_key::kCards + std::to_string(page);
}

bool Lists(const DataKeys& keys, const std::string& key) {
    return std::ranges::find(keys.DataAllKeys, key) != keys.DataAllKeys.end();
}

}  // namespace

SignIn::SignIn(std::string deviceId, float retrySeconds)
    : deviceId_(std::move(deviceId)), retrySeconds_(retrySeconds) {}

SignInOutcome SignIn::Run() {
    try {
        // The texts are moved out and the read positions stay where they ended, so an object
        // serves for one sign-in.
        if (CreateOrLoad()) return std::move(texts_);
    } catch (const std::runtime_error& error) {
        Log::Error("The sign-in has stopped at a record that cannot be read: {}", error.what());
        return SignInFailure::UnreadableRecord;
    }
    // An aborted worker also ends here, with the same outcome but without the log entry.
    if (!Worker::IsAborted()) Log::Error("The sign-in has stopped: the server failed");
    return SignInFailure::Server;
}

bool SignIn::CreateOrLoad() {
    const KeyReply mark = KeyReply::Fetch(deviceId_, save_key::kIsNew);
    // Without an answer nobody knows whether the player exists, and going on could write a new
    // player's records over stored ones.
    if (!mark.IsAnswered()) {
        Log::Info("服务器异常...");
        return false;
    }
    // A failure code is an answer too: there is no mark. Creating does not set the mark, so until
    // it is stamped each sign-in writes the first records again.
    if (mark.code == kReplyFailure || mark.value == kNotStampedYet) {
        if (!SaveInitData()) return false;
        Log::Info("服务器初始化创建成功 新用户登录初始化");
        return true;
    }
    if (mark.value != kStamped) throw std::runtime_error("IsNew is neither 0 nor 1");
    if (!LoadExistingPlayer()) return false;
    Log::Info("服务器初始化创建成功 用户登录初始化");
    return true;
}

bool SignIn::SaveInitData() {
    const UserInfo profile{.NickName = ConstData::userDefaultNickName, .deviceID = deviceId_};
    texts_ = {.isNew = true,
              .profile = json::ToJson(profile),
              .cardPages = {json::ToJson(UserMonsterInfos())},
              .eggs = json::ToJson(UserEggInfos()),
              .shop = json::ToJson(UserShopInfos()),
              .gold = std::to_string(ConstData::goldInit),
              .bigGiftBag = kGiftNotShown};
    if (!CreatDataAndInitSave()) return false;
    Log::Info("初始化保存数据");
    return true;
}

// Each key is listed after its record has been saved, and the list itself goes last, so it names
// nothing that was not written. The first failed save ends the creation.
bool SignIn::CreatDataAndInitSave() {
    const auto save = [this](const std::string& key, const std::string& text) {
        return GreeterClient::SaveUserData(deviceId_, key, text, /*tipIs=*/false) == kReplySuccess;
    };
    const std::pair<std::string, std::string> records[] = {
        {save_key::kProfile, texts_.profile},
        {save_key::kEggs, texts_.eggs},
        {save_key::kCards, texts_.cardPages.front()},
        {save_key::kShop, texts_.shop},
        {save_key::kTeam, ""},
        {save_key::kBattleRecord, ""},
        {save_key::kGold, texts_.gold},
        {save_key::kBigGiftBag, texts_.bigGiftBag},
    };
    for (const auto& [key, text] : records) {
        // The empty cards are saved as page 0 but listed under the bare key, which is the form
        // that LoadData looks for.
        if (!save(key == save_key::kCards ? CardPageKey(0) : key, text)) return false;
        dataKeys.DataAllKeys.push_back(key);
    }
    return save(save_key::kDataKeys, json::ToJson(dataKeys));
}

bool SignIn::LoadExistingPlayer() {
    const KeyReply keyList = KeyReply::Fetch(deviceId_, save_key::kDataKeys);
    // A stamped player without a key list counts as damaged, not as new, so that no defaults
    // replace the records.
    if (keyList.code == kReplyFailure) throw std::runtime_error("DataKeys is missing");
    if (keyList.code != kReplySuccess) return false;
    dataKeys = json::FromJson<DataKeys>(keyList.value);
    return LoadData();
}

bool SignIn::LoadData() {
    for (; dataLoadIndex < ConstData::allDataKeyInfos.size(); ++dataLoadIndex) {
        const std::string key = ConstData::allDataKeyInfos[dataLoadIndex];
        if (!Lists(dataKeys, key) && !AdoptIfStored(key)) return false;
        // Asked again because AdoptIfStored may just have listed the key. A stored key is then
        // read like any other, and only one that is really absent gets a default.
        if (!Lists(dataKeys, key)) {
            CreateMissingKey(key);
        } else if (!(key == save_key::kCards ? LoadCardPages() : LoadKey(key))) {
            return false;
        }
    }
    Log::Info("数据拉取成功...进入游戏");
    return true;
}

bool SignIn::LoadCardPages() {
    // No page count is kept, so pages are read until one is missing: with pages 0 and 1 stored,
    // the request for page 2 gets the failure code and ends the loop with two texts.
    for (;;) {
        const std::string key = CardPageKey(monsterDataLoadIndex);
        Log::Info("解析卡牌数据==={}", key);
        std::string page;
        cardDataGetResult = GreeterClient::GetUserData(deviceId_, key, page);
        // Only this code means the end. Any other trouble repeats the same page, or a short outage
        // would cut off the remaining cards.
        if (cardDataGetResult == kReplyFailure) return true;
        if (cardDataGetResult == kReplySuccess) {
            Log::Info("解析卡牌数据：{}", page);
            texts_.cardPages.push_back(std::move(page));
            ++monsterDataLoadIndex;
        } else if (!WaitToReadAgain(save_key::kCards)) {
            return false;
        }
    }
}

bool SignIn::LoadKey(const std::string& key) {
    std::string text;
    // Unlike for card pages, the failure code is repeated here as well, because a listed key is
    // expected to have a record.
    while (GreeterClient::GetUserData(deviceId_, key, text) != kReplySuccess) {
        if (!WaitToReadAgain(key)) return false;
    }
    Log::Info("解析数据：{}", text);
    Keep(key, std::move(text));
    Log::Info("正常登录===数据拉取成功 {}===={}==", dataLoadIndex, key);
    return true;
}

// A damaged key list must not have defaults written over the records that it leaves out.
bool SignIn::AdoptIfStored(const std::string& key) {
    for (;;) {
        const KeyReply reply = KeyReply::Fetch(deviceId_, key == save_key::kCards ? CardPageKey(0) : key);
        // Listing it in dataKeys makes LoadData read it now; foundKeys makes CreateNewKeys list it
        // on the server later.
        if (reply.code == kReplySuccess) {
            dataKeys.DataAllKeys.push_back(key);
            texts_.foundKeys.push_back(key);
        }
        // True for a stored and for an absent key alike; the caller tells them apart by looking
        // into dataKeys.
        if (reply.IsAnswered()) return true;
        if (!WaitToReadAgain(key)) return false;
    }
}

// The key stays out of dataKeys, as nothing is stored yet. The default is copied for CreateNewKeys
// before Keep takes the text over for this run.
void SignIn::CreateMissingKey(const std::string& key) {
    std::string text = GetNewAddDataDefaultValue(key);
    texts_.missingKeys.emplace_back(key, text);
    Keep(key, std::move(text));
}

void SignIn::CreateNewKeys(const std::string& deviceId, const PlayerTexts& texts) {
    if (texts.foundKeys.empty() && texts.missingKeys.empty()) return;
    // The task owns copies, since it may run after the caller's texts are gone. It can be run
    // again: records written the first time are then found stored.
    const auto send = [deviceId, found = texts.foundKeys, missing = texts.missingKeys] {
        std::vector<std::string> newAddDataKeys = found;
        for (const auto& [key, text] : missing) {
            // A store may have saved its record by now, as the profile does its repairs.
            const KeyReply stored = KeyReply::Fetch(deviceId, key);
            // The record may exist, so no default is risked. The key stays unlisted, and a later
            // sign-in looks it up again.
            if (!stored.IsAnswered()) continue;
            // Listing a key that was never written would make every later sign-in wait for it without end.
            if (stored.code == kReplySuccess ||
                GreeterClient::SetUserInfo(deviceId, key, text, /*tipIs=*/false) == kReplySuccess) {
                newAddDataKeys.push_back(key);
            }
        }
        return newAddDataKeys.empty() || RecordCreatedKeys(deviceId, newAddDataKeys);
    };
    SaveQueue::Start({.record = save_key::kDataKeys, .send = send});
}

bool SignIn::RecordCreatedKeys(const std::string& deviceId, const std::vector<std::string>& newAddDataKeys) {
    const KeyReply keyList = KeyReply::Fetch(deviceId, save_key::kDataKeys);
    // An empty list text counts as a list without keys. One that was not fetched or does not parse
    // gives nothing, and then no list is saved, which would otherwise hold the new keys alone.
    const std::optional<DataKeys> listed = keyList.code != kReplySuccess ? std::nullopt
                                           : keyList.value.empty()
                                               ? DataKeys()
                                               : json::TryFromJson<DataKeys>(keyList.value);
    if (!listed) {
        Log::Warning("The new keys are listed at the next sign-in: the key list could not be read");
        return false;
    }
    DataKeys keys = *listed;
    for (const std::string& key : newAddDataKeys) {
        // Skipping listed keys keeps the list free of duplicates: A, B joined with B, C gives A,
        // B, C.
        if (!Lists(keys, key)) keys.DataAllKeys.push_back(key);
    }
    GreeterClient::StartSave(deviceId, save_key::kDataKeys, json::ToJson(keys), /*tipIs=*/false);
    return true;
}

bool SignIn::WaitToReadAgain(const std::string& key) const {
    Log::Info("正常登录===数据拉取失败 {}  等待 3秒 继续拉取=={}==", dataLoadIndex, key);
    return Worker::Pause(retrySeconds_);
}

// Keys without a branch, such as the team and the battle record, are read but not kept. Card pages
// do not come through here with their contents; LoadCardPages stores them itself.
void SignIn::Keep(const std::string& key, std::string text) {
    if (key == save_key::kProfile) {
        texts_.profile = std::move(text);
    } else if (key == save_key::kEggs) {
        texts_.eggs = std::move(text);
    } else if (key == save_key::kShop) {
        texts_.shop = std::move(text);
    } else if (key == save_key::kGold) {
        // Playing on would save a 0 over it.
        if (!text.empty() && !TryParseInt(text)) throw std::runtime_error("Gold is no number");
        // An empty text gets this far, as it is the default of a missing gold key.
        texts_.gold = std::move(text);
    } else if (key == save_key::kBigGiftBag) {
        texts_.bigGiftBag = std::move(text);
    } else if (key == save_key::kDefaultNickName) {
        // Also when this sign-in has only just created it, or a name chosen on the first day would be lost.
        texts_.nickNameMark = {kReplySuccess, std::move(text)};
    }
}

std::string SignIn::GetNewAddDataDefaultValue(const std::string& key) {
    if (key == save_key::kBigGiftBag) return kGiftNotShown;
    if (key == save_key::kDefaultNickName) return kShowOwnNickName;
    return {};
}

}  // namespace quorix
