/*
 * Runs a tester's panel whose rows each join an input field, a limit and a setter. A click parses
 * and clamps the text before applying it: enemy values go to `TempBattleData` and the preferences,
 * player values to the cards through the shared cheats. Wiping the account replaces the stores,
 * requests the saves and then waits for the save queue before quitting.
 */
#include "devtools/test_build/editor_battle_data_test.h"

#include <algorithm>

#include "data/rules/game_data.h"
#include "devtools/test_build/card_cheats.h"
#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "framework/const_data.h"
#include "framework/messages/message_factory.h"
#include "framework/my_tool.h"
#include "framework/time/wait_time_manager.h"
#include "net/client/save_queue.h"

namespace quorix {
namespace {

constexpr const char* kEnemyLevelKey = "EnemyMonsterLevel";
constexpr const char* kEnemyCountKey = "EnemyMonsterCount";

// Checks once a frame. A failed save counts as unfinished, so the game stays open for as long as
// the queue reports failures.
Routine QuitOnceSaved() {
    while (!SaveQueue::IsIdle() || SaveQueue::HasFailures()) co_await NextFrame();
    MyTool::QuitProcedure();
}

}  // namespace

QUORIX_COMPONENT(EditorBattleDataTest);

void EditorBattleDataTest::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, panel, OpenBtn, CloseBtn, CreateAllMonsterBtn, ClearAllInfoBtn);
}

void EditorBattleDataTest::OnCreate() {
    // Leaves before a button is wired or a row collected.
    if (!ConstData::IsTest) return Owner()->DestroyNow();
    CreateAllMonsterBtn->onClick.Add(this, &EditorBattleDataTest::CreateAllMonster);
    ClearAllInfoBtn->onClick.Add(this, &EditorBattleDataTest::ClearAllInfo);
    OpenBtn->onClick.Add(this, &EditorBattleDataTest::Show);
    CloseBtn->onClick.Add(this, &EditorBattleDataTest::Hide);
    // Must come before `AddItemAction`, which finds the rows by index.
    for (GameObject* row : panel->Children()) ItemList.emplace_back(row);
    AddItemAction();
}

void EditorBattleDataTest::OnShow() {
    // The current value doubles as the fallback, so with nothing saved the count stays at its
    // initial 3 and the level at 1.
    TempBattleData::EnemyMonsterCount =
        Preferences::GetInt(kEnemyCountKey, TempBattleData::EnemyMonsterCount);
    TempBattleData::EnemyMonsterLevel =
        Preferences::GetInt(kEnemyLevelKey, TempBattleData::EnemyMonsterLevel);
    Hide();
}

void EditorBattleDataTest::AddItemAction() {
    struct Row {
        int highest;
        void (EditorBattleDataTest::*apply)(int);
        const char* preference;
    };
    // The order must match the panel's children, since row i drives child i. A null key marks a
    // value that is not remembered in the preferences.
    constexpr Row kRows[] = {
        {ConstData::monsterCardMaxLevel, &EditorBattleDataTest::SetEnemyMonsterLevel, kEnemyLevelKey},
        {UserInfo::kTeamSize, &EditorBattleDataTest::SetEnemyMonsterCount, kEnemyCountKey},
        {ConstData::monsterCardMaxLevel, &EditorBattleDataTest::SetPlayerMonsterLevel, nullptr},
        {ConstData::skillLevelMax, &EditorBattleDataTest::SetPlayerMonsterSkillLevel, nullptr},
    };
    for (size_t i = 0; i < std::size(kRows); ++i) {
        // `at` throws if the panel has fewer children than there are rows, so the plain index
        // below stays in range.
        const Handle<InputField> input = ItemList.at(i)->Find("InputField")->GetComponent<InputField>();
        // The row and the input handle are captured by value because the click comes long after
        // this function's locals are gone.
        ItemList[i]->Find("Button")->GetComponent<Button>()->onClick.Add(this, [this, input, row = kRows[i]] {
            // Empty or non-numeric text becomes 0 and is raised to 1, as is -5; anything above the
            // row's limit becomes that limit.
            const int value = std::clamp(TryParseInt(input->GetText()).value_or(0), 1, row.highest);
            (this->*row.apply)(value);
            // Stored after clamping, so a later `OnShow` reads back a value already within the
            // row's limits.
            if (row.preference) Preferences::SetInt(row.preference, value);
        });
    }
}

void EditorBattleDataTest::SetOpen(bool open) {
    OpenBtn->Owner()->SetActive(!open);
    CloseBtn->Owner()->SetActive(open);
    panel->SetActive(open);
}

void EditorBattleDataTest::SetEnemyMonsterLevel(int value) {
    // The assignment yields the stored level, so one expression both sets and confirms it.
    cheats::Confirm(TempBattleData::EnemyMonsterLevel = value);
}

void EditorBattleDataTest::SetEnemyMonsterCount(int value) {
    cheats::Confirm(TempBattleData::EnemyMonsterCount = value);
}

void EditorBattleDataTest::SetPlayerMonsterLevel(int value) {
    cheats::SetAllLevels(value);
}

void EditorBattleDataTest::SetPlayerMonsterSkillLevel(int value) {
    cheats::SetAllSkillLevels(value);
}

void EditorBattleDataTest::CreateAllMonster() {
    cheats::GrantKinds(1, ConstData::cardMaxCount);
    ShowToast("设置成功 ");
}

void EditorBattleDataTest::ClearAllInfo() {
    Preferences::DeleteAll();
    SaveData::Eggs().UpdateInfos({});
    SaveData::Shop().UpdateInfos({});
    SaveData::Cards().UpdateInfos({});
    // While the old profile still lists its pages; the full save then empties any that it had missed.
    GameData::ClearAllCardsData();
    GameData::SaveUserMonsterCardData(false);
    // The device id is carried over into the fresh profile; the nickname goes back to the default.
    SaveData::Instance().GetUserData().UpdateInfos(
        {.NickName = ConstData::userDefaultNickName, .deviceID = GameData::deviceOnlyLogo});

    GameData::SaveUserMonsterEggData(false);
    GameData::SaveUserData(false);
    GameData::SaveUserShopData(false);
    // Comes after the save requests: started earlier, it could find the queue idle and quit with
    // nothing saved.
    WaitTimeManager::StartCoroutine(QuitOnceSaved());
}

}  // namespace quorix
