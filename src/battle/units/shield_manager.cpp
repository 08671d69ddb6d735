/*
 * Keeps a unit's shields in the order they came and lets damage eat through them from the front. A
 * broken shield leaves the list and marks its buff as finished. The two sums are caches that
 * `Update` refreshes after a change.
 */
#include "battle/units/shield_manager.h"

#include <algorithm>

#include "battle/spells/buff.h"

namespace quorix {

void ShieldManager::Add(const std::shared_ptr<Shield>& shield) {
    if (std::ranges::find(list, shield) == list.end()) {
        list.push_back(shield);
    } else {
        // A refilled shield keeps its place in the order.
        shield->surValue = shield->baseValue;
    }
    Update();
}

void ShieldManager::Remove(const Shield& shield) {
    const auto listed = std::ranges::find_if(
        list, [&](const auto& other) { return other->buff->Info.ID == shield.buff->Info.ID; });
    if (listed == list.end()) return;
    list.erase(listed);
    Update();
}

float ShieldManager::SubDamage(float damage) {
    if (list.empty()) return damage;
    if (damage > _SurValue) {
        for (const auto& shield : list) shield->buff->IsFinsh = true;
        list.clear();
        // `_SurValue` still holds the total from before the clearing: shields of 30 and 50 against
        // 100 let 20 pass.
        damage -= _SurValue;
    }
    while (!list.empty()) {
        Shield& oldest = *list.front();
        // Against 60, the 30 breaks and the 50 keeps 20. A shield hit for exactly what it has left
        // breaks too.
        if (damage < oldest.surValue) {
            oldest.surValue -= damage;
            damage = 0;
            break;
        }
        oldest.buff->IsFinsh = true;
        damage -= oldest.surValue;
        list.erase(list.begin());
    }
    Update();
    return damage;
}

void ShieldManager::Update() {
    _SurValue = _BaseValue = 0;
    for (const auto& shield : list) {
        _SurValue += shield->surValue;
        _BaseValue += shield->baseValue;
    }
}

}  // namespace quorix
