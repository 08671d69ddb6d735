#pragma once

#include <deque>
#include <string>

#include "battle/battle_types.h"
#include "framework/mono_singleton.h"

namespace quorix {

class Animator;
class Button;
class Layout;
class Text;

/// One line of the log, tinted by the side that it concerns.
struct CombatLogItem {
    CombatLogItem() = default;
    CombatLogItem(std::string text, OwnerType type);

    std::string data;
    Color color = Color::Clear();
};

/// The sliding list of what happens in the battle. Lines appear one after the other; the oldest make room.
class CombatLog : public MonoSingleton<CombatLog> {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void RecordSpell(const Skill& skill);
    void RecordSpell(const Skill& skill, const MonsterCard& target, int damange);
    void RecordDamage(const MonsterCard& target, int Damage, AllEnum::DamageType type);
    void RecordAMsg(const MonsterCard& target, const std::string& des);
    void AddToQueue(CombatLogItem item);
    void Append(CombatLogItem item) { AddToQueue(std::move(item)); }

    static std::string GetMonsterName(const MonsterCard& card);
    static std::string GetOwnerName(OwnerType type);

    void Show();
    void Hide();
    void ShowOrHide();
    void UpdateLog() const;

    int MaxCount = 100;
    /// Has a canvas group and the children "Text" and "Image".
    const Layout* lineTemplate = nullptr;
    Handle<GameObject> ItemParent;
    Handle<Button> ShowBtn;
    Handle<Text> LogText;

    /// Oldest first.
    std::deque<Handle<GameObject>> itemList;
    std::deque<CombatLogItem> itemQueue;
    std::vector<std::string> contentList;
    bool IsOn = false;

private:
    void PlayFirstItem();
    void Execution();
    GameObject* GetItem(const CombatLogItem& item);

    bool playeringQueue = false;
    Handle<Animator> anim;
};

}  // namespace quorix
