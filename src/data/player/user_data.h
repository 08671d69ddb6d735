/// The profile store.
#pragma once

#include <string>
#include <vector>

#include "data/player/key_reply.h"
#include "data/player/record_store.h"
#include "data/player/user_info.h"

namespace quorix {

class UserData : public RecordStore<UserInfo> {
public:
    UserData();

    /// The reference stays valid for the whole run, across the sign-in.
    UserInfo& GetInfo() { return HeldOrFetched(); }
    /// Null until a profile is held; never fetches.
    UserInfo* GetUserInfo() { return Held(); }

    /// Takes in the stored text, unless the player's profile is held already, then converts and repairs the
    /// profile. Throws json::Error, and then changes nothing. Without `nickNameMark` it blocks to read it.
    UserInfo& ReadRemoteServerInfos(const std::string& text, const KeyReply& nickNameMark);
    UserInfo& ReadRemoteServerInfos(const std::string& text);
    /// Takes the text now and returns at once.
    void SaveRemoteServerInfos(bool tipIs) { SaveWhole(tipIs); }

    void DearDataLastGetData(UserInfo* userInfo, const KeyReply& nickNameMark);
    void DearDataBeforeSaveData(UserInfo* userInfo);
    void ConfirmNickName(UserInfo& userInfo, const KeyReply& nickNameMark);
    /// Empties the slots that repeat a card within one team.
    void ConfirmUserTeamInfos();

    std::string GetFilePath() const;
    UserInfo& ReadLocalServerInfos(const std::string& text) { return ReadRemoteServerInfos(text); }
    void SaveLocalServerInfos() { SaveWhole(false); }

private:
    void AfterLoad(UserInfo& userInfo) override;
    std::vector<int> NamedCards(const UserInfo& userInfo) const override;
    void BeforeSave(UserInfo& userInfo) override { DearDataBeforeSaveData(&userInfo); }
};

}  // namespace quorix
