/// The egg store, which holds at most ten.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/player/record_store.h"
#include "data/player/user_egg_info.h"

namespace quorix {

class UserEggData : public RecordStore<UserEggInfos> {
public:
    UserEggData();

    UserEggInfos& GetInfos() { return HeldOrFetched(); }
    /// Null until a list is held; never fetches.
    UserEggInfos* GetUserEggInfos() { return Held(); }

    bool IsFull();
    /// Does nothing when the store is full.
    void AddOne(EggPtr egg, bool dataIsSave);
    /// False, without any effect, for an egg that the player does not hold.
    bool ReMoveOne(EggPtr egg, bool dataIsSave);
    /// Removes the first egg of that kind, without a save or an event.
    void RemoveOne(int eggKind);
    /// Removes the eggs beyond the tenth.
    void ConfirmEggInfos();

    /// Throws json::Error, and then changes nothing.
    UserEggInfos& ReadRemoteServerInfos(const std::string& text);
    void SaveRemoteServerInfos() { SaveWhole(false); }

    UserEggInfos& ReadLocalServerInfos(const std::string& text) { return ReadRemoteServerInfos(text); }
    void SaveLocalServerInfos() { SaveWhole(false); }

private:
    void SetAside(UserEggInfos& eggs, std::string_view storedText) override;
    void AfterLoad(UserEggInfos& eggs) override;
    std::string StoredText(const UserEggInfos& eggs) const override;
    void AnnounceChange(bool dataIsSave);

    /// Stored eggs that this build cannot hatch, such as those of kinds that it does not know. They are not
    /// shown, take no nest, and are saved as they were.
    std::vector<EggPtr> setAside_;
};

}  // namespace quorix
