/// Plays a screen that has slots above a paged card list: the team editor or the fusion.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cards/list/card_list_panel.h"
#include "data/rules/game_data.h"
#include "engine/scene/world.h"
#include "support/game/game_driver.h"

namespace quorix {

class CardListFixture : public testing::Test {
protected:
    using Ids = std::vector<int>;

    CardListFixture(std::string panel, std::string menuButton, int slotCount)
        : panel_(std::move(panel)), menuButton_(std::move(menuButton)), slotCount_(slotCount) {}

    void SignInAndOpen() {
        game.SignIn(account);
        Open();
    }
    void Open() { game.Press("MenuPanel/" + menuButton_); }

    /// Of the `nth` kind of that rarity.
    CardPtr AddCard(const std::string& rarity, int level, int nth = 0) {
        GameData::MonsterClassify();
        return account.AddCard(GameData::allUserMonsterInfos.at(rarity).at(nth)->ID, level);
    }

    std::string Path(const std::string& object) const { return panel_ + "/" + object; }
    void Press(const std::string& object) { game.Press(Path(object)); }
    bool Shows(const std::string& object) const { return game.IsShown(Path(object)); }
    std::string PageLabel() const { return game.TextOf(Path("Page")); }

    /// Lets a pop-up finish scaling in first.
    void PressInPopUp(const std::string& button) {
        game.Run(kPopUpSeconds);
        game.Press(button);
        game.Step(2);
    }

    /// The shown tile of a card, in the list or in a slot.
    GameObject* Tile(int id) const {
        for (CardTile* tile : game.Find(panel_)->GetComponentsInChildren<CardTile>()) {
            if (tile->selfInfo->ID == id) return tile->Owner();
        }
        throw UiError("no tile shows card " + std::to_string(id));
    }
    void PressCard(int id) { game.Press(Tile(id)); }

    Ids Listed() const {
        Ids ids;
        for (const CardTile* tile : game.Find(Path("Grid"))->GetComponentsInChildren<CardTile>()) {
            ids.push_back(tile->selfInfo->ID);
        }
        return ids;
    }

    /// 0 for an empty slot.
    Ids Slotted() const {
        Ids ids;
        for (int number = 1; number <= slotCount_; ++number) {
            const GameObject* slot = game.Find(Path("Slot_" + std::to_string(number)));
            EXPECT_LE(slot->ChildCount(), 1);
            ids.push_back(TileIn(*slot) ? CardOf(*TileIn(*slot))->ID : 0);
        }
        return ids;
    }

    /// In use or idle in the pool.
    static int TilesEverMade() {
        return static_cast<int>(World::Root().GetComponentsInChildren<CardTile>(true).size());
    }

    /// On tiles and on slots.
    int ShownFrames() const {
        int count = static_cast<int>(game.FindAll(Path("Selection")).size());
        for (int number = 1; number <= slotCount_; ++number)
            count += Shows("SlotFrame" + std::to_string(number));
        return count;
    }

    /// Presses cards ("7") and objects ("Slot_2") in turn.
    void Play(const std::vector<std::string>& presses) {
        for (const std::string& press : presses) {
            if (std::isdigit(press.front())) {
                PressCard(std::stoi(press));
            } else {
                Press(press);
            }
        }
    }

    /// No card is in two slots, or in a slot and in the list.
    void ExpectNoCardTwice() const {
        Ids ids = Slotted();
        std::erase(ids, 0);
        std::ranges::copy(Listed(), std::back_inserter(ids));
        std::ranges::sort(ids);
        EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end()) << testing::PrintToString(ids);
    }

    static constexpr float kPopUpSeconds = 0.5f;

    GameDriver game;
    Account account;

private:
    std::string panel_;
    std::string menuButton_;
    int slotCount_;
};

}  // namespace quorix
