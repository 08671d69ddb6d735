/*
 * Builds each store in place on its first request, returns that same object from then on, and
 * saves those that exist.
 */
#include "data/player/save_data.h"

#include "framework/signals.h"

namespace quorix {
namespace {

template <class Store>
Store& Created(std::optional<Store>& store) {
    // emplace constructs the store inside the optional, so the reference holds as long as the
    // store stays in it.
    return store ? *store : store.emplace();
}

/// Sounds are played before the sign-in too, and must not wait for the server then.
float ReadAudioVolume() {
    // GetUserInfo gives null where GetInfo would fetch.
    const UserInfo* profile = SaveData::Instance().GetUserData().GetUserInfo();
    return profile ? profile->audioSliderValue : ConstData::audioVolumeDefault;
}

[[maybe_unused]] const auto kVolumeReader = ProfileSignals::readAudioVolume = ReadAudioVolume;

}  // namespace

UserData& SaveData::GetUserData() {
    return Created(mUserData);
}

UserEggData& SaveData::GetUserEggData() {
    return Created(mUserEggData);
}

UserMonsterData& SaveData::GetUserMonsterData() {
    return Created(mUserMonsterData);
}

UserShopData& SaveData::GetUserShopData() {
    return Created(mUserShopData);
}

void SaveData::SaveAllData() {
    // The members are tested directly, because the getters would create a store just to save it.
    if (mUserData) mUserData->SaveRemoteServerInfos(false);
    if (mUserEggData) mUserEggData->SaveRemoteServerInfos();
    if (mUserMonsterData) mUserMonsterData->SaveRemoteServerInfos(false);
    if (mUserShopData) mUserShopData->SaveRemoteServerInfos(false);
}

}  // namespace quorix
