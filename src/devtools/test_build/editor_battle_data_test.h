#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quorix {

class Button;

/// The enemies of test battles.
struct TempBattleData {
    static inline int EnemyMonsterCount = 3;
    static inline int EnemyMonsterLevel = 1;
    static inline int PlayerMonsterLevel = 1;
};

/// The tester's panel for levels, cards and wiping the account. A release build destroys it.
class EditorBattleDataTest : public Component {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow() override;

    void Show() { SetOpen(true); }
    void Hide() { SetOpen(false); }
    void SetEnemyMonsterLevel(int value);
    void SetEnemyMonsterCount(int value);
    void SetPlayerMonsterLevel(int value);
    void SetPlayerMonsterSkillLevel(int value);
    void CreateAllMonster();
    /// Wipes the preferences, cards, eggs, shop and profile, and quits once the server has confirmed it all.
    void ClearAllInfo();

    /// Its first four children are the rows, each with an "InputField" and a "Button".
    Handle<GameObject> panel;
    Handle<Button> OpenBtn;
    Handle<Button> CloseBtn;
    Handle<Button> CreateAllMonsterBtn;
    Handle<Button> ClearAllInfoBtn;

private:
    void AddItemAction();
    void SetOpen(bool open);

    std::vector<Handle<GameObject>> ItemList;
};

}  // namespace quorix
