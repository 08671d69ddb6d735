/*
 * Turns battle events into tinted lines and brings them in one at a time. The Record methods
 * format a message and pass it to AddToQueue, which starts PlayFirstItem unless a line is still
 * playing; Execution runs after a short delay and takes the next message until the queue is empty.
 * Lines come from a pool through GetItem, which hands back the oldest one when the list is full.
 * Show and Hide only slide the list and leave its lines alone.
 */
#include "battle/screens/combat_log.h"

#include <fmt/core.h>

#include "battle/spells/skill.h"
#include "battle/units/monster_card.h"
#include "engine/scene/tween.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/events/event_center.h"
#include "framework/my_tool.h"
#include "framework/resources/pool_mgr.h"

namespace quorix {
namespace {

constexpr float kTintAlpha = 80 / 255.0f;
constexpr Color kPlayerTint = Color::Hex(0x00EFFF, kTintAlpha);
constexpr Color kEnemyTint = Color::Hex(0xFF0060, kTintAlpha);

constexpr int kExtraWarmUpLines = 10;
constexpr float kNewLineAlpha = 0.25f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kSecondsBetweenLines = 0.15f;

std::string InColourOf(OwnerType side, std::string_view name) {
    return fmt::format("<i><color={}>{}</color></i>", side == OwnerType::Enemy ? "#CD5C5C" : "#1E90FF", name);
}

}  // namespace

QUORIX_COMPONENT(CombatLog);

CombatLogItem::CombatLogItem(std::string text, OwnerType type)
    : data(std::move(text)), color(type == OwnerType::Enemy ? kEnemyTint : kPlayerTint) {}

void CombatLog::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, MaxCount, lineTemplate, ItemParent, ShowBtn, LogText);
}

void CombatLog::OnCreate() {
    MonoSingleton::OnCreate();
    EventCenter::AddListener(EventCode::GAME_END, this, &CombatLog::Hide);
    anim = Owner()->GetComponent<Animator>();
    ShowBtn->onClick.Add(this, &CombatLog::ShowOrHide);
    // Fills the pool, so that no line has to be built during a battle.
    for (int i = 0; i < MaxCount + kExtraWarmUpLines; ++i) itemList.emplace_back(GetItem({}));
}

void CombatLog::OnShow() {
    itemQueue.clear();
    // The list is emptied before its lines go back, so it holds none that the pool may already be
    // handing out again.
    for (GameObject* line : std::exchange(itemList, {})) PoolMgr::Instance().ReuseGameObject(line);
    contentList.clear();
    anim->Play("None");
}

void CombatLog::OnLateUpdate() {
    // Floating numbers and skill icons join the battle screen in front of everything that it holds.
    if (IsOn) Owner()->SetAsLastSibling();
}

void CombatLog::OnDestroy() {
    EventCenter::RemoveListener(EventCode::GAME_END, this, &CombatLog::Hide);
    MonoSingleton::OnDestroy();
}

void CombatLog::RecordSpell(const Skill& skill) {
    const bool isPassive = skill.Info.SkillType == AllEnum::SkillType::Passive;
    RecordAMsg(*skill.Attacker, (isPassive ? "触发了被动技能 " : "使用了技能 ") + skill.Info.name);
}

void CombatLog::RecordSpell(const Skill& skill, const MonsterCard& target, int damange) {
    const MonsterCard& attacker = *skill.Attacker;
    // The line takes the tint of the target, not of the attacker. Inside the text each name still
    // has the colour of its own side.
    AddToQueue({fmt::format("{} {} 的 {} 对{} {} 造成<i><color=#FF6347>{}</color></i>伤害",
                            GetOwnerName(attacker.Side()), attacker.Kind().name, skill.Info.name,
                            GetOwnerName(target.Side()), target.Kind().name, damange),
                target.Side()});
}

void CombatLog::RecordDamage(const MonsterCard& target, int Damage, AllEnum::DamageType type) {
    // Types other than these two leave the cause empty, and the line then tells only the amount.
    const char* cause = type == AllEnum::DamageType::Bleed ? "流血"
                        : type == AllEnum::DamageType::Tox ? "中毒"
                                                           : "";
    RecordAMsg(target, fmt::format("{}受到{}点伤害", cause, Damage));
}

void CombatLog::RecordAMsg(const MonsterCard& target, const std::string& des) {
    AddToQueue({GetMonsterName(target) + " " + des, target.Side()});
}

std::string CombatLog::GetMonsterName(const MonsterCard& card) {
    return InColourOf(card.Side(), card.Kind().name);
}

std::string CombatLog::GetOwnerName(OwnerType type) {
    return InColourOf(type, type == OwnerType::Enemy ? "敌人" : "玩家");
}

void CombatLog::AddToQueue(CombatLogItem item) {
    itemQueue.push_back(std::move(item));
    // While a line is playing, the new item just waits in the queue, and Execution picks it up.
    if (!playeringQueue) PlayFirstItem();
}

void CombatLog::PlayFirstItem() {
    playeringQueue = true;
    // The line is filled before the pop, because GetItem takes the item by reference and the pop
    // destroys it.
    GameObject* line = GetItem(itemQueue.front());
    itemQueue.pop_front();
    itemList.emplace_back(line);

    auto* group = line->GetComponent<CanvasGroup>();
    group->SetAlpha(kNewLineAlpha);
    Tweens::Fade(group, 1, kFadeSeconds);
    // The next line follows after 0.15 s, while the 0.25 s fade of this one still runs, so
    // neighbouring fades overlap. Of ten messages queued at once, the last appears after 9 x 0.15
    // = 1.35 s.
    Invoke(
        kSecondsBetweenLines, [this] { Execution(); }, "Execution");
}

void CombatLog::Execution() {
    // Reset even when nothing waits; otherwise AddToQueue would take a line to be still playing
    // and never start another.
    playeringQueue = false;
    if (!itemQueue.empty()) PlayFirstItem();
}

GameObject* CombatLog::GetItem(const CombatLogItem& item) {
    // Makes room before the caller adds the new line, so the list never grows past MaxCount.
    // MaxCount must be at least 1, because with 0 an empty list would be asked for its front.
    if (std::ssize(itemList) >= MaxCount) {
        PoolMgr::Instance().ReuseGameObject(itemList.front());
        itemList.pop_front();
    }
    GameObject* line = PoolMgr::Instance().GetGameObject(lineTemplate, {}, ItemParent);
    // A pooled line may still carry the text and tint of its last use, so both are set every time.
    line->Find("Text")->GetComponent<Text>()->SetText(item.data);
    line->Find("Image")->GetComponent<Image>()->SetColor(item.color);
    return line;
}

void CombatLog::Show() {
    // The exchange sets the flag and tells whether it changed, so a repeated call does not replay
    // the animation. Hide works the same way.
    if (!std::exchange(IsOn, true)) anim->Play("Show");
}

void CombatLog::Hide() {
    if (std::exchange(IsOn, false)) anim->Play("Hide");
}

void CombatLog::ShowOrHide() {
    MyTool::PlayClick();
    IsOn ? Hide() : Show();
}

void CombatLog::UpdateLog() const {
    std::string text;
    for (const std::string& entry : contentList) text += entry + "\n";
    LogText->SetText(text);
}

}  // namespace quorix
