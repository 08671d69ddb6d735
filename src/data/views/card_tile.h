/// The base of the components that show one card on a CardFace and remember which.
#pragma once

#include <string>

#include "data/views/card_face.h"

namespace quorix {

class CardTile : public Component {
public:
    void Bind(Fields& fields) override;

    /// Shows the whole card, unselected. Does nothing without a card or for one of an unknown kind.
    virtual void InitInfo(CardPtr card);
    const CardPtr& GetSelfInfo() const { return selfInfo; }

    void SettingBgIcon(const MonsterBaseInfo& kind);
    void SettingFlamesIcon(const MonsterBaseInfo& kind);
    void SettingRarity(const MonsterBaseInfo& kind);
    /// The lock mark and the badge of that card, or of the tile's own.
    void SettingLockIconState(const UserMonsterInfo* card = nullptr);
    /// The badge of that card; the digits are always those of the tile's own.
    void SettingNewIconState(const UserMonsterInfo& card);
    void RefreshLevelShow();

    Handle<CardFace> face;
    CardPtr selfInfo;
    std::string Rare;
};

}  // namespace quorix
