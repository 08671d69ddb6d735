/*
 * Keeps the mana of one side and draws it as a row of orbs. OnUpdate runs a timer and passes each
 * finished point to SetMp, which clamps the value and redraws through UpdateCharge; that in turn
 * decides by isCoolDown whether the timer goes on. Init has to run before the first redraw,
 * because it looks up the orbs.
 */
#include "battle/flow/actor.h"

#include <algorithm>

#include "battle/units/monster_card.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/events/event_center.h"

namespace quorix {
namespace {

constexpr int kStartMana = 3;
/// Keeps an orb that is nearly refilled from being counted.
constexpr float kRefillAlpha = 0.55f;

// Works on its own copy of the list, so the side keeps its units.
Units WhereDeadIs(Units units, bool dead) {
    std::erase_if(units, [dead](const MonsterCard* unit) { return unit->isDie != dead; });
    return units;
}

}  // namespace

QUORIX_COMPONENT(Actor);

Units Hand::GetAliveCards() const {
    return WhereDeadIs(AllCards, false);
}

Units Hand::GetDieCards() const {
    return WhereDeadIs(AllCards, true);
}

bool Hand::IsAce() const {
    // Also true for a side without units.
    return std::ranges::all_of(AllCards, &MonsterCard::IsDie);
}

void Actor::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, type, MaxMp, mpTime, Board, ChargeText);
}

void Actor::OnCreate() {
    UID = IDFactory::GetUniqueID();
    // MaxMp - 1 is used as an index into the orbs, so it must not exceed their number.
    MaxMp = std::clamp(MaxMp, 0, kOrbCount);
    EventCenter::AddListener(EventCode::UPDATE_ACTOR_CHARGE, this, &Actor::UpdateCharge);
}

void Actor::OnDestroy() {
    EventCenter::RemoveListener(EventCode::UPDATE_ACTOR_CHARGE, this, &Actor::UpdateCharge);
}

void Actor::Init() {
    if (!chargeArray.front()) InitChargetArray();
    isCoolDown = false;
    mpTimer = 0;
    SetMp(kStartMana);
    hand = {};
}

void Actor::InitChargetArray() {
    const Handle<GameObject> orbs = Board->Find("ManaBoard");
    for (int i = 0; i < kOrbCount; ++i) chargeArray[i] = orbs->Child(i)->GetComponent<Image>();
}

void Actor::OnUpdate(float seconds) {
    if (!isCoolDown) return;
    mpTimer += seconds;
    curIcon->SetFillAmount(mpTimer / mpTime);
    if (mpTimer <= mpTime) return;
    // Cleared before SetMp, so that UpdateCharge sees a new refill and empties the orb. The time
    // left over is kept: with 3 seconds a point, 3.1 leaves 0.1 for the next.
    isCoolDown = false;
    mpTimer -= mpTime;
    SetMp(mp + 1);
}

void Actor::SetMp(int value) {
    mp = std::clamp(value, 0, MaxMp);
    UpdateCharge();
}

void Actor::UpdateCharge() {
    const bool refills = mp < MaxMp;
    for (int i = 0; i < kOrbCount; ++i) {
        // With 3 of 10 points, orbs 0 to 2 are lit and orb 9 shows the refill.
        chargeArray[i]->Owner()->SetActive(i < mp || (refills && i == MaxMp - 1));
        if (i < mp) chargeArray[i]->SetFillAmount(1);
        chargeArray[i]->SetAlpha(i < mp ? 1 : kRefillAlpha);
    }
    // A redraw in mid-refill, as after spending mana, skips this and keeps the progress.
    if (refills && !isCoolDown) {
        curIcon = chargeArray[MaxMp - 1];
        curIcon->SetFillAmount(0);
    }
    isCoolDown = refills;
    if (ChargeText) ChargeText->SetText(std::to_string(mp));
}

}  // namespace quorix
