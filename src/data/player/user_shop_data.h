/// The shop store: the offers of the current period.
#pragma once

#include <string>
#include <vector>

#include "data/player/record_store.h"
#include "data/player/user_shop_info.h"

namespace quorix {

class UserShopData : public RecordStore<UserShopInfos> {
public:
    UserShopData();

    /// Each call sets every `buyIs` from its stored twin.
    UserShopInfos& GetInfos();
    /// Null until a list is held; never fetches.
    UserShopInfos* GetUserShopInfos() { return Held(); }
    /// Null, with a warning, when the slot has no offer.
    OfferPtr GetShopItemInfoFromID(int Id);

    void AddOne(OfferPtr offer);
    void RemoveOne(OfferPtr offer);

    /// Throws json::Error, and then changes nothing.
    UserShopInfos& ReadRemoteServerInfos(const std::string& text);
    void SaveRemoteServerInfos(bool tipIs) { SaveWhole(tipIs); }
    /// Has the server replace the stored offers of the same slots. A failure is made up for by a whole save.
    void OperateShopData(const std::vector<std::string>& dataJsonInfos);

    static void DearDataLastGetData(UserShopInfos& offers);
    static void DearDataBeforeSaveData(UserShopInfos& offers);

    UserShopInfos& ReadLocalServerInfos(const std::string& text) { return ReadRemoteServerInfos(text); }
    void SaveLocalServerInfos() { SaveWhole(false); }

private:
    void AfterLoad(UserShopInfos& offers) override;
    std::vector<int> NamedCards(const UserShopInfos& offers) const override;
    void BeforeSave(UserShopInfos& offers) override { DearDataBeforeSaveData(offers); }
};

}  // namespace quorix
