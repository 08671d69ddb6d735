#include "data/player/user_egg_data.h"

#include <algorithm>

#include "engine/core/log.h"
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
    SaveRemoteServerInfos();
}

UserEggInfos& UserEggData::ReadRemoteServerInfos(const std::string& text) {
    return Install(Parse(text));
}

void UserEggData::AfterLoad(UserEggInfos& eggs) {
    const auto invalid = std::erase_if(eggs.InfosList, [](const EggPtr& egg) { return !egg->IsValid(); });
    if (invalid > 0) Log::Warning("{} stored eggs could never hatch and were left out", invalid);
    for (const EggPtr& egg : eggs.InfosList) egg->newIs = "0";
}

}  // namespace quorix
