#include "net/get_data_call_back_events.h"

#include "data/rules/game_data.h"
#include "framework/events/delegate_mgr.h"
#include "net/client/save_keys.h"
#include "net/client/save_queue.h"

namespace quorix {

QUORIX_COMPONENT(GetDataCallBackEvents);

void GetDataCallBackEvents::OnUpdate() {
    ListenerGoldSave();
    ListenerBigGiftBag();
}

void GetDataCallBackEvents::ListenerGoldSave() {
    SaveQueue::Settle();
    // The pending gold may hold a later payment, which must not show before the server has confirmed it too.
    if (SaveQueue::IsUnderWay(save_key::kGold) || !GameData::goldIsSave.exchange(false)) return;

    GameData::curGoldNum = GameData::curGoldNumTemp;
    const DelegateMgr& events = DelegateMgr::Instance();
    events.updateShopGoldShow(GameData::curGoldNum);
    events.updateUpLevelGoldShow(GameData::curGoldNum);
    events.updateHallGoldShow(GameData::curGoldNum);
}

void GetDataCallBackEvents::ListenerBigGiftBag() {
    BigGiftBagSignals::BigGiftBagSaveResult = false;
}

}  // namespace quorix
