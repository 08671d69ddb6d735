/// An egg, owned or on offer. The card inside is decided when the egg is made.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/design/egg_base_info.h"
#include "data/player/user_monster_info.h"
#include "engine/core/math.h"
#include "engine/json/record.h"
#include "engine/json/text.h"

namespace quorix {

struct UserEggInfo {
    static constexpr int randomMin = UserMonsterInfo::randomMin;
    static constexpr int randomMax = UserMonsterInfo::randomMax;

    int ID = 0;               ///< egg kind
    mutable int Count = 0;    ///< battles counted towards hatching; read it through GetCount
    std::string newIs = "0";  ///< "1" until the end of the battle that dropped the egg
    int cardId = 1;           ///< the monster kind inside
    int atkRan = 0;
    int bloRan = 0;
    int defRan = 0;
    bool AddIsOpenFail = false;  ///< opening it waits for more card slots

    QUORIX_RECORD(UserEggInfo, ID, Count, newIs, cardId, atkRan, bloRan, defRan)

    UserEggInfo() = default;
    explicit UserEggInfo(const EggBaseInfo& baseInfo);

    /// Null for an unknown kind.
    const EggBaseInfo* BaseInfo() const;

    /// The count at which an egg is ripe.
    static int MaxCountOf(const std::string& rare);
    int GetEggMaxCount() const;
    /// Both keep the stored count at or below the maximum.
    int GetCount() const;
    void SetCount(int count);

    /// Draws a monster kind by the egg kind's chances, and sets the three rolls.
    int GetOpenMonsterCardID(const EggBaseInfo& baseInfo);
    /// A new card of what is inside, in no store yet. Null when the monster kind is unknown.
    CardPtr Hatch() const;
    /// Red, green and blue hint at the attack, health and defence rolls.
    Color Tint() const;
    /// Both kinds exist and the rolls are in range. A stored egg that fails this is set aside.
    bool IsValid() const;

    /// Makes the egg be written as the object that it was stored as, for an egg that is set aside.
    void KeepStoredObject(json::StoredObject stored) { stored_ = std::move(stored); }
    std::optional<json::StoredObject> KeptObject() const { return stored_; }

private:
    std::optional<json::StoredObject> stored_;
};

using EggPtr = std::shared_ptr<UserEggInfo>;

struct UserEggInfos {
    std::vector<EggPtr> InfosList;

    QUORIX_RECORD(UserEggInfos, InfosList)
};

}  // namespace quorix
