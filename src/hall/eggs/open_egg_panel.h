/// Lists the cards of the last grant: opened eggs, a purchase or the arena's award.
#pragma once

#include <string>

#include "data/views/card_hold.h"
#include "data/views/card_tile.h"

namespace quorix {

class Button;
class Text;

class OpenEggPanel : public Component {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow() override { ShowEggOpenMonster(); }
    void OnHide() override;

    /// Also opens the reveal when cards of new kinds wait for it.
    void ShowEggOpenMonster();
    void HideEggOpenMonster();

    Handle<GameObject> MonsterGrid;
    Handle<Button> closeBtn;
};

/// A tile of that list. It has a NEW badge but no level.
class OpenEggMonster : public CardTile {
public:
    void Bind(Fields& fields) override;

    /// Without a card it shows nothing.
    void InitInfo(CardPtr monsterInfo) override;
    void SettingCardNewIconState(bool state) { face->ShowNew(state); }

    Handle<GameObject> monsterParent;
    Handle<Text> cardName;
    std::string monsterID;
};

class IconClickEvent : public CardHold {
public:
    IconClickEvent() : CardHold(0.5f, LongPress::Clock::Game) {}
};

}  // namespace quorix
