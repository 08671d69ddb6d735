/*
 * Offers cheats on the player's data under names that a layout can call with text arguments.
 * Saving goes through `GameData`, and granting and levelling through the shared cheats. `LogDebug`
 * and `AddExp` instead read the card pointer that `InitAllUserInfo` fetches on each showing, so
 * that has to run before them.
 */
#include "devtools/test_build/modify_test.h"

#include <algorithm>

#include "data/rules/game_data.h"
#include "devtools/test_build/card_cheats.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/fields.h"
#include "framework/const_data.h"

namespace quorix {
namespace {

constexpr float kBattleExperience = 0.1f;

/// One of the blank-separated numbers of a layout's call.
int Number(const std::string& arguments, size_t index = 0) {
    // For "3 12", index 0 gives 3 and index 1 gives 12. A missing number makes `at` throw, and
    // text that is not a number makes `value` throw.
    return TryParseInt(Split(arguments, ' ').at(index)).value();
}

}  // namespace

QUORIX_COMPONENT(ModifyTest);

void ModifyTest::Bind(Fields& fields) {
    // The check runs at each call, not at binding, so a cheat does nothing while the component is
    // not shown.
    const auto offer = [&](std::string_view name, Fields::Handler cheat) {
        fields.Method(name, [this, cheat](const std::string& arguments) {
            if (IsShown()) cheat(arguments);
        });
    };
    using Text = const std::string&;
    offer("SaveUserInfo", [this](Text) { SaveUserInfo(); });
    offer("SaveUserMonsterEggInfo", [this](Text) { SaveUserMonsterEggInfo(); });
    offer("SaveUserMonsterInfo", [this](Text) { SaveUserMonsterInfo(); });
    offer("CreateAGroupMonster",
          [this](Text range) { CreateAGroupMonster(Number(range), Number(range, 1)); });
    offer("UpMonsterLv", [this](Text level) { UpMonsterLv(Number(level)); });
    offer("UpSkillLv", [this](Text level) { UpSkillLv(Number(level)); });
    offer("LogDebug", [this](Text) { LogDebug(); });
    offer("AddExp", [this](Text) { AddExp(); });
}

void ModifyTest::OnCreate() {
    if (!ConstData::IsTest) SetEnabled(false);
}

void ModifyTest::InitAllUserInfo() {
    // These point into the stores and own nothing.
    userInfo = &SaveData::Profile();
    UserEggInfos = &SaveData::Eggs().GetInfos();
    UserMonsterInfos = &SaveData::Cards().GetInfos();
}

void ModifyTest::SaveUserInfo() const {
    GameData::SaveUserData(false);
}

void ModifyTest::SaveUserMonsterEggInfo() const {
    GameData::SaveUserMonsterEggData(false);
}

void ModifyTest::SaveUserMonsterInfo() const {
    // Level changes stay in memory until this is called.
    GameData::SaveUserMonsterCardData(false);
}

void ModifyTest::CreateAGroupMonster(int star, int end) const {
    cheats::GrantKinds(star, end);
}

void ModifyTest::UpMonsterLv(int value) const {
    cheats::SetAllLevels(value);
}

void ModifyTest::UpSkillLv(int value) const {
    cheats::SetAllSkillLevels(value);
}

void ModifyTest::LogDebug() const {
    std::vector<int> ids;
    // Sorting a copy of the ids leaves the cards in their stored order. Several cards with one id
    // give several lines.
    for (const CardPtr& card : UserMonsterInfos->InfosList) ids.push_back(card->ID);
    std::ranges::sort(ids);
    for (const int id : ids) Log::Info("ID :{}", id);
}

void ModifyTest::AddExp() const {
    for (const CardPtr& card : UserMonsterInfos->InfosList)
        GameData::BattleCardUpLevel(*card, kBattleExperience);
}

}  // namespace quorix
