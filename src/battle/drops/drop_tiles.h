/// The tiles of the drop summary: one kind of card, one rarity of egg, and the gold.
#pragma once

#include <vector>

#include "data/design/egg_base_info.h"
#include "data/views/card_face.h"

namespace quorix {

class Text;

class ViewCardMonster : public Component {
public:
    void Bind(Fields& fields) override;

    void InitInfo(CardPtr monsterInfo, int num, bool newIs);
    const CardPtr& GetSelfInfo() const { return selfInfo; }
    void SettingNewIconState(bool newIs) const { face->ShowNew(newIs); }
    /// The tile shows a count where other cards show their level.
    void RefreshLevelShow(const UserMonsterInfo&) const {}

private:
    Handle<CardFace> face;
    Handle<Text> numTxt;
    CardPtr selfInfo;
};

class ViewFallEgg : public Component {
public:
    void Bind(Fields& fields) override;

    void InitInfo(const EggBaseInfo& eggBaseInfo, int num);
    const EggBaseInfo* GetSelfInfo() const { return selfBaseInfo; }

private:
    /// Objects named after the rarities.
    std::vector<Handle<GameObject>> Rarity;
    Handle<Text> numTxt;
    const EggBaseInfo* selfBaseInfo = nullptr;
};

class ViewFallGold : public Component {
public:
    void Bind(Fields& fields) override;

    void InitInfo(int goldNum) const;

private:
    Handle<Text> numTxt;
};

}  // namespace quorix
