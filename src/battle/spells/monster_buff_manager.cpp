/*
 * Keeps the buffs of one unit and the icons that show them. AddBuff lists and starts a buff,
 * OnUpdate ticks it, and once `IsFinsh` is set RemoveBuff deploys the follow-ups, returns the icon
 * and closes it. OnInit has to come before AddBuff, which reads `monsterCard`.
 */
#include "battle/spells/monster_buff_manager.h"

#include <algorithm>

#include "battle/screens/buff_cool.h"
#include "battle/spells/buff.h"
#include "battle/spells/buff_deployer.h"
#include "battle/units/monster_card.h"
#include "engine/scene/fields.h"
#include "framework/resources/pool_mgr.h"

namespace quorix {

QUORIX_COMPONENT(MonsterBuffManager);

void MonsterBuffManager::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, ItemPrefab, Layout);
}

void MonsterBuffManager::OnInit(MonsterCard& card) {
    monsterCard = &card;
    Layout->SetActive(true);
}

void MonsterBuffManager::OnUpdate(float delayTime) {
    // By index: a tick may append buffs, which then wait for the next frame.
    for (size_t i = buffs.size(); i-- > 0;) {
        buffs[i]->OnTick(delayTime);
        // Walking downwards means that erasing this entry does not shift the ones still to be
        // visited.
        if (buffs[i]->IsFinsh) RemoveBuff(buffs[i]);
    }
}

void MonsterBuffManager::AddBuff(const BuffPtr& buff) {
    if (std::ranges::find(buffs, buff) == buffs.end()) {
        // A buff with a time of 0 that cannot stack is over after one tick and gets no icon. A
        // permanent one has a time of -1 and does get one.
        if (buff->PersistentTime != 0 || buff->IsStackable()) CreateBuffCool(buff);
        buffs.push_back(buff);
        buff->StartBuff();
    }
    // Must follow StartBuff, which clears the mark. On a dead unit the buff then goes at the next
    // update.
    if (monsterCard->isDie) buff->IsFinsh = true;
}

// Taken by value, because the caller passes an element of `buffs`: this copy keeps the buff alive
// through the erase.
void MonsterBuffManager::RemoveBuff(BuffPtr buff) {
    if (std::ranges::find(buffs, buff) == buffs.end()) return;
    BuffDeployer::Instance().Deploy(*buff, buff->Info.OnEndBuffs);
    BuffDeployer::Instance().Deploy(*buff, buff->Info.OnDieBuffs);
    RemoveBuffCool(*buff);
    buff->CloseBuff();
    std::erase(buffs, buff);
}

BuffPtr MonsterBuffManager::GetBuff(std::string_view buffId) const {
    const auto found =
        std::ranges::find_if(buffs, [&](const BuffPtr& buff) { return buff->Info.ID == buffId; });
    return found == buffs.end() ? nullptr : *found;
}

int MonsterBuffManager::LayersOf(std::string_view buffId) const {
    const BuffPtr buff = GetBuff(buffId);
    return buff ? buff->GetLimit() : 0;
}

bool MonsterBuffManager::HasBeState(AllEnum::MonsterStateType type) const {
    return std::ranges::any_of(buffs, [type](const BuffPtr& buff) { return buff->Info.stateType == type; });
}

// Only marks the buffs, so follow-ups and `OnFinsh` still run when the next update removes them.
void MonsterBuffManager::Release() const {
    for (const BuffPtr& buff : buffs) buff->IsFinsh = true;
}

void MonsterBuffManager::CreateBuffCool(const BuffPtr& buff) {
    auto* icon = PoolMgr::Instance().GetGameObject(ItemPrefab, {}, Layout)->GetComponent<BuffCool>();
    icon->SetInfo(buff);
    buffCoolDic[buff.get()] = icon;
    // Layers also wear off with time, and then no deployment refreshes the count.
    buff->OnSubLayer.Add(icon, &BuffCool::UpdateLayer);
}

void MonsterBuffManager::RemoveBuffCool(const Buff& buff) {
    // For a buff without an icon, extract yields an empty node and nothing goes back to the pool.
    if (const auto entry = buffCoolDic.extract(&buff))
        PoolMgr::Instance().ReuseGameObject(entry.mapped()->Owner());
}

void MonsterBuffManager::UpdateLayer() const {
    for (const auto& [buff, icon] : buffCoolDic) icon->UpdateLayer();
}

// Clears the icons only and leaves `buffs` as it is. The map must be emptied too, or UpdateLayer
// would reach icons already back in the pool.
void MonsterBuffManager::ClearAllBuffs() {
    PoolMgr::Instance().ReuseChildren(Layout);
    buffCoolDic.clear();
}

}  // namespace quorix
