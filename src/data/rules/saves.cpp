/*
 * Starts the saves of the player's data by handing each kind to the store that holds it;
 * SetUserInfo sends a single key directly. SaveUnsavedGains asks the eggs, shop, user data and
 * gold whether they have changed and saves those that have.
 */
#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "net/client/greeter_client.h"

namespace quorix {

void GameData::SaveUserData(bool tipIs) {
    SaveData::Instance().GetUserData().SaveRemoteServerInfos(tipIs);
}

void GameData::SaveUserMonsterCardData(bool tipIs) {
    SaveData::Cards().SaveRemoteServerInfos(tipIs);
}

void GameData::SaveUserMonsterEggData(bool /*tipIs*/) {
    SaveData::Eggs().SaveRemoteServerInfos();
}

void GameData::SaveUserShopData(bool tipIs) {
    SaveData::Shop().SaveRemoteServerInfos(tipIs);
}

void GameData::SetUserInfo(const std::string& deviceId, const std::string& keyStr,
                           const std::string& valueStr, bool tipIs) {
    GreeterClient::StartSave(deviceId, keyStr, valueStr, tipIs);
}

void GameData::SaveUserCardPageInfos() {
    SaveData::Cards().SavePageList();
}

void GameData::ClearAllCardsData() {
    Log::Info("清空所有卡牌数据");
    // Goes by the page names in cardPageInfos, so a page missing from that list is not emptied.
    for (const std::string_view page : Split(SaveData::Profile().cardPageInfos, ConstData::stringSplit)) {
        SaveData::Cards().SaveEmptyPage(std::string(page));
    }
}

void GameData::SaveUnsavedGains() {
    SaveFall_MonsterCardData();
    if (SaveData::Eggs().IsChanged()) SaveUserMonsterEggData(false);
    if (SaveData::Shop().IsChanged()) SaveUserShopData(false);
    if (SaveData::Instance().GetUserData().IsChanged()) SaveUserData(false);
    // StartGoldSave clears this mark when it starts a save, so gold already on its way is not sent
    // again.
    if (HasUnsavedGold()) SaveUserGoldNum();
}

void GameData::CloseAllThread() {
    // Must come before the workers are closed, so that the last changes still get a save started.
    SaveUnsavedGains();
    WorkerRegistry::CloseAllThread();
}

}  // namespace quorix
