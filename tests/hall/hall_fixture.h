/// A player in the hall, and what the tests of the hall, the menu and the eggs read off the screen.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "data/rules/game_data.h"
#include "engine/ui/image.h"
#include "framework/resources/save_load_sprites.h"
#include "support/game/game_driver.h"

namespace quorix {

class HallFixture : public testing::Test {
protected:
    enum EggKind { kEggN = 1, kEggR, kEggSR, kEggSSR };
    static constexpr int kRipe = 50;

    /// Fills the box up to `cards`, with the first of them as the first team.
    void OwnCards(int cards, int capacity = ConstData::userCardDefaultCount) {
        me.AddCards(cards);
        me.SetTeam(0, {me.cards.front()});
        me.profile.userCardCount = capacity;
    }

    /// The characters that a row of number sprites shows.
    static std::string DigitsOf(const GameObject* row) {
        std::string text;
        for (const Image* digit : row->GetComponentsInChildren<Image>()) {
            for (const char character : std::string("0123456789/")) {
                if (digit->GetSprite() == SaveLoadSprites::Character(character)) text += character;
            }
        }
        return text;
    }

    std::vector<GameObject*> EggSlots() const { return game.Find("EggGrid")->Children(); }

    /// Presses through the new cards, and returns how many there were.
    int WatchReveal() {
        int revealed = 0;
        for (; game.IsShown("NewCardFeaturePanel"); ++revealed) game.Press("NewCardFeaturePanel/Next");
        return revealed;
    }

    GameDriver game;
    Account me;
};

}  // namespace quorix
