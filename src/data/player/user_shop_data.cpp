/*
 * Keeps the player's shop offers and translates their bought flag between the stored text and the
 * bool used in play. After a load, invalid offers are dropped and the bools are set from the text;
 * before a save, the text is set from the bools. Changed offers can also be sent alone, with a
 * whole save as the fallback.
 */
#include "data/player/user_shop_data.h"

#include <algorithm>

#include "data/player/save_records.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "framework/serialization/assets_path.h"
#include "net/client/greeter_client.h"
#include "net/client/save_keys.h"

namespace quorix {

UserShopData::UserShopData()
    : RecordStore(save_key::kShop, "UserShopInfos", AssetsPath::PersPath::USER_SHOP_DATA) {}

UserShopInfos& UserShopData::GetInfos() {
    UserShopInfos& offers = HeldOrFetched();
    DearDataLastGetData(offers);
    return offers;
}

// Reads the list without GetInfos, so a lookup does not reset buyIs from the stored text.
OfferPtr UserShopData::GetShopItemInfoFromID(int Id) {
    const auto& offers = HeldOrFetched().InfosList;
    const auto offer = std::ranges::find(offers, Id, &UserShopInfo::ID);
    if (offer != offers.end()) return *offer;
    Log::Warning("UserShopInfo == null");
    return nullptr;
}

// Compares pointers, not IDs: a second record with the same ID is added too, and lookups by ID
// then find the earlier one.
void UserShopData::AddOne(OfferPtr offer) {
    auto& offers = HeldOrFetched().InfosList;
    if (std::ranges::find(offers, offer) == offers.end()) offers.push_back(std::move(offer));
}

void UserShopData::RemoveOne(OfferPtr offer) {
    std::erase(HeldOrFetched().InfosList, offer);
}

UserShopInfos& UserShopData::ReadRemoteServerInfos(const std::string& text) {
    return Install(Parse(text), text);
}

// The texts go out as given, so buyIsStr must be brought up to date before the caller serializes
// an offer.
void UserShopData::OperateShopData(const std::vector<std::string>& dataJsonInfos) {
    if (!CanSave()) return;
    const std::string batch = json::ToJson(OperateDataInfos{dataJsonInfos});
    Log::Info("操作信息 数据 {}", batch);
    NotePartSent();
    GreeterClient::OperateShopData(batch, [this] { SaveRemoteServerInfos(false); });
}

std::vector<int> UserShopData::NamedCards(const UserShopInfos& offers) const {
    std::vector<int> ids;
    for (const OfferPtr& offer : offers.InfosList) ids.push_back(offer->monsterCardID);
    return ids;
}

void UserShopData::AfterLoad(UserShopInfos& offers) {
    // The shop fills a slot that has no offer.
    const auto invalid =
        std::erase_if(offers.InfosList, [](const OfferPtr& offer) { return !offer->IsValid(); });
    if (invalid > 0) Log::Warning("{} stored offers could never be bought and were left out", invalid);
    DearDataLastGetData(offers);
}

// Any text other than "1", an empty one included, counts as not bought.
void UserShopData::DearDataLastGetData(UserShopInfos& offers) {
    for (const OfferPtr& offer : offers.InfosList) offer->buyIs = offer->buyIsStr == "1";
}

void UserShopData::DearDataBeforeSaveData(UserShopInfos& offers) {
    for (const OfferPtr& offer : offers.InfosList) offer->buyIsStr = offer->buyIs ? "1" : "0";
}

}  // namespace quorix
