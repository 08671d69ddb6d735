/*
 * Keeps the player's eggs within their limit and holds back those that cannot hatch. AddOne and
 * ReMoveOne both end in AnnounceChange, which marks the record as changed, saves on request and
 * raises the egg event. On load, eggs that fail IsValid move from the list to setAside_, and
 * StoredText puts them back behind the others, so that a save does not drop them.
 */
#include "data/player/user_egg_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "framework/const_data.h"
#include "framework/events/delegate_mgr.h"
#include "framework/serialization/assets_path.h"
#include "net/client/save_keys.h"

namespace quorix {

UserEggData::UserEggData()
    : RecordStore(save_key::kEggs, "UserEggInfos", AssetsPath::PersPath::USER_EGG_DATA) {}

bool UserEggData::IsFull() {
    return std::ssize(GetInfos().InfosList) >= ConstData::userEggMaxCount;
}

void UserEggData::AddOne(EggPtr egg, bool dataIsSave) {
    if (IsFull()) {
        Log::Info("蛋的数量已达上限");
        return;
    }
    GetInfos().InfosList.push_back(std::move(egg));
    AnnounceChange(dataIsSave);
}

bool UserEggData::ReMoveOne(EggPtr egg, bool dataIsSave) {
    // Pointers are compared, so another egg object with equal values does not count as held.
    if (std::erase(GetInfos().InfosList, egg) == 0) return false;
    AnnounceChange(dataIsSave);
    return true;
}

void UserEggData::AnnounceChange(bool dataIsSave) {
    MarkChanged();
    if (dataIsSave) SaveRemoteServerInfos();
    DelegateMgr::Instance().refreshEggTip();
}

void UserEggData::RemoveOne(int eggKind) {
    auto& eggs = GetInfos().InfosList;
    const auto first = std::ranges::find(eggs, eggKind, &UserEggInfo::ID);
    if (first != eggs.end()) eggs.erase(first);
}

void UserEggData::ConfirmEggInfos() {
    const auto& eggs = GetInfos().InfosList;
    if (std::ssize(eggs) <= ConstData::userEggMaxCount) return;
    while (std::ssize(eggs) > ConstData::userEggMaxCount) ReMoveOne(eggs.back(), false);
    // The removals skip their own saves, so going from twelve eggs to ten costs one save.
    SaveRemoteServerInfos();
}

UserEggInfos& UserEggData::ReadRemoteServerInfos(const std::string& text) {
    return Install(Parse(text), text);
}

void UserEggData::SetAside(UserEggInfos& eggs, std::string_view storedText) {
    const auto cannotHatch = [](const EggPtr& egg) { return !egg->IsValid(); };
    KeepAsStored(eggs.InfosList, storedText, "InfosList", cannotHatch);
    // Starts afresh, or eggs from an earlier load would be saved along with this one's.
    setAside_.clear();
    std::erase_if(eggs.InfosList, [this, &cannotHatch](const EggPtr& egg) {
        if (!cannotHatch(egg)) return false;
        setAside_.push_back(egg);
        return true;
    });
    if (!setAside_.empty()) Log::Warning("{} stored eggs cannot hatch and are set aside", setAside_.size());
}

void UserEggData::AfterLoad(UserEggInfos& eggs) {
    // An egg saved during the battle that dropped it would otherwise still be marked as new after
    // the next load.
    for (const EggPtr& egg : eggs.InfosList) egg->newIs = "0";
}

std::string UserEggData::StoredText(const UserEggInfos& eggs) const {
    // The copy has its own list but shares the eggs, so those set aside never show up in the list
    // in play.
    UserEggInfos stored = eggs;
    stored.InfosList.insert(stored.InfosList.end(), setAside_.begin(), setAside_.end());
    return json::ToJson(stored);
}

}  // namespace quorix
