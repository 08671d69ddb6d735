/// The owner of the player's four stores; each is created when it is first asked for. Main thread only.
#pragma once

#include <optional>

#include "data/player/user_data.h"
#include "data/player/user_egg_data.h"
#include "data/player/user_monster_data.h"
#include "data/player/user_shop_data.h"
#include "framework/singleton.h"

namespace quorix {

class SaveData : public Singleton<SaveData> {
public:
    UserData& GetUserData();
    UserEggData& GetUserEggData();
    UserMonsterData& GetUserMonsterData();
    UserShopData& GetUserShopData();

    // Shorthands.
    static UserInfo& Profile() { return Instance().GetUserData().GetInfo(); }
    static UserMonsterData& Cards() { return Instance().GetUserMonsterData(); }
    static UserEggData& Eggs() { return Instance().GetUserEggData(); }
    static UserShopData& Shop() { return Instance().GetUserShopData(); }

    /// Saves each store that exists.
    void SaveAllData();

private:
    std::optional<UserData> mUserData;
    std::optional<UserEggData> mUserEggData;
    std::optional<UserMonsterData> mUserMonsterData;
    std::optional<UserShopData> mUserShopData;
};

}  // namespace quorix
