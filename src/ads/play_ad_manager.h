/// Turns the screens' requests for a video into the rewards of its role. A reward is only noted when it
/// arrives, and is given in the next frame.
#pragma once

#include <string>

#include "data/rules/signals.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace quorix {

class PlayAdManager : public Component, public FreeAdSignals {
public:
    // The rewards that are due, in the order in which one frame gives them.
    static inline bool openAGroupEgg = false;
    static inline bool startRefreshShop = false;
    static inline bool startUnLockSpell = false;
    static inline bool addCardCount = false;
    static inline bool battleHangup = false;
    static inline bool battleAddSpeed = false;
    static inline bool cardUpLevel = false;

    /// The skill slot that the offer on the card details screen is for.
    static inline int spellUnLockPosIndex = 0;
    static inline Action OpenFailEggs;

    void OnStart() override { OnRegisterEvents(); }
    void OnUpdate() override;
    void OnDestroy() override { OnRemoveEvents(); }

    void OnRegisterEvents();
    void OnRemoveEvents();

    /// Off the phones, and in test builds, there is no video and the reward is due at once.
    void AdPlayEvent(const std::string& Ad);
    /// The video of that slot was watched to the end.
    void AdCallBackEvent(const std::string& Ad);
    void AdCloseCallBackEvent(const std::string& Ad);
    /// Forgets everything that waits for more card slots.
    static void AddCardCountFailEvent();

    void AdCallBack_OpenAGroupEgg() { openAGroupEgg = true; }
    void AdCallBack_StartRefreshShop() { startRefreshShop = true; }
    void AdCallBack_StartSpellUnLock() { startUnLockSpell = true; }
    void AdCallBack_AddCardCount() { addCardCount = true; }
    void AdCallBack_BattleHangup() { battleHangup = true; }
    void AdCallBack_BattleAddSpeed() { battleAddSpeed = true; }
    void AdCallBack_CardUpLevel() { cardUpLevel = true; }
};

}  // namespace quorix
