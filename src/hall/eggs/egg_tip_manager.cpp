/*
 * Switches the two warnings by the number of saved eggs, each time the component is shown and each
 * time the refreshEggTip signal fires.
 */
#include "hall/eggs/egg_tip_manager.h"

#include "data/player/save_data.h"
#include "engine/scene/fields.h"
#include "framework/events/delegate_mgr.h"

namespace quorix {

QUORIX_COMPONENT(EggTipManager);

namespace {

constexpr int kHalfFull = 5;

}  // namespace

void EggTipManager::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, tipObjs);
}

void EggTipManager::OnRegsisterEvents() {
    DelegateMgr::Instance().refreshEggTip.Add(this, &EggTipManager::RefreshEggTip);
}

void EggTipManager::OnRemoveEvents() {
    DelegateMgr::Instance().refreshEggTip.RemoveAll(this);
}

void EggTipManager::RefreshEggTip() {
    const auto eggs = std::ssize(SaveData::Eggs().GetInfos().InfosList);
    // Index 0 is half full and index 1 is full. Were the maximum 10, 4 eggs would light nothing, 5
    // to 9 the first object and 10 the second.
    const size_t chosen = eggs >= ConstData::userEggMaxCount ? 1 : 0;
    for (size_t index = 0; index < tipObjs.size(); ++index) {
        tipObjs[index]->SetActive(eggs >= kHalfFull && index == chosen);
    }
}

}  // namespace quorix
