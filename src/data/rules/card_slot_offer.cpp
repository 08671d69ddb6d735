/*
 * Answers a full card box with a refusal at the top capacity, and otherwise with a dialog that
 * leads to the video.
 */
#include "data/rules/card_slot_offer.h"

#include "data/rules/game_data.h"
#include "framework/events/delegate_mgr.h"
#include "framework/messages/message_factory.h"

namespace quorix {

void CardSlotOffer::Show() const {
    if (GameData::UserCardCountIsMax()) {
        if (!refusal.empty()) ShowRefusal(refusal, refusalTitle);
        return;
    }
    // Copies accepted, because the offer may be a local, as in GetAreanAward, that is gone when
    // the player answers.
    const auto playVideo = [remember = accepted] {
        if (remember) remember();
        DelegateMgr::Instance().adPlayEvent(ConstData::adId_4);
    };
    GameData::AdvisingTipCallBack(title, content, playVideo, declined,
                                  errorSound ? kDialogError : kDialogSilent, confirmTxt, cancelTxt);
}

}  // namespace quorix
