/*
 * Holds small shared steps of the run and the reset that ends it. Reset is hooked to the Shutdown
 * phase by a static initialiser, drops the save queue and the stores, and brings the static state
 * back to its starting values, so a new static that belongs to a run needs an entry there.
 */
#include "data/rules/game_data.h"

#include "data/rules/signals.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "framework/messages/message_factory.h"
#include "framework/my_tool.h"
#include "net/client/save_queue.h"

namespace quorix {
namespace {

// Exists for its initialiser, which does the registration; the value itself is not read.
[[maybe_unused]] const bool kResetsAtShutdown = [] {
    World::On(FramePhase::Shutdown).Add(GameData::Reset);
    return true;
}();

// Assigns default-constructed values, so it suits statics that start empty, zero or false;
// bigGiftBag, which starts as "X", is set by hand in Reset.
template <class... Values>
void Clear(Values&... values) {
    ((values = Values{}), ...);
}

}  // namespace

void GameData::SaveCardDetailsPageCards(std::vector<int> curTeamCardsId) {
    CardDetailsPageCardIDs = std::move(curTeamCardsId);
}

void GameData::ClearCardDetailsPageCards() {
    CardDetailsPageCardIDs.clear();
}

void GameData::RandomPlaySpellAudio() {
    // The added 1 includes the last index, because Range stops short of its upper end.
    const int number =
        Random::Looks().Range(ConstData::spellAudioStartIndex, ConstData::spellAudioEndIndex + 1);
    MyTool::PlayAudio(ConstData::spellAudio + std::to_string(number));
}

void GameData::IsFreeAd() {
    const int seconds = MyTool::GetSeconds(SaveData::Profile().adCreatTime, curNetworkTime);
    Log::Info("广告活动创建时间==时间差={}", seconds);
    // A difference of exactly freeAdTime seconds still counts as free.
    FreeAdSignals::freeIsAd = seconds <= ConstData::freeAdTime;
    if (!FreeAdSignals::freeIsAd) Log::Info("广告活动创建时间==关闭");
}

void GameData::AdvisingTipCallBack(const std::string& title, const std::string& content,
                                   Action confirmCallBack, Action cancelCallBack, int audioType,
                                   const std::string& confirmTxt, const std::string& cancelTxt) {
    // CreateDilaog takes the content before the title, the reverse of the order here.
    MessageFactory::CreateDilaog(content, title, DialogResult::ConfirmAndCancel, std::move(confirmCallBack),
                                 std::move(cancelCallBack), audioType, confirmTxt, cancelTxt);
}

void GameData::Reset() {
    // The queue's repeats refer to the stores.
    SaveQueue::Forget();
    SaveData::ReleaseInstance();
    Clear(UserMonsterData::userCurrentAllCards);

    Clear(allUserMonsterInfos, allMonsterCardID, allEggBaseInfos, allUIPanelState);
    Clear(curNetworkTime, loseSeconds, startRefreshShopTimer, gameMode, IsTest, firstIntoArean);
    Clear(openMonsterCardDetailInfo, openMonsterPreviewInfo, cardDetailIsShowOtherInfos,
          cardDetailIsCanOperate, CardDetailsPageCardIDs, upLevelConst, upLevelCostExp);
    Clear(openMonsterInfos, GetNewCardInfos, openEggs, OpenEggFailEggInfos);
    Clear(allFallPrizeInfos, fallPrizeAnimEvents, fallMonsterCardList);
    Clear(curTeamIndex, UserFightCardInfos, ArenaUserMonsterInfos, AreanUserInfo, gameIsGetAward,
          TaskAwardEvent);
    FreeAdSignals::freeIsAd = true;
    bigGiftBag = "X";
    IsIntoGame = false;
    ResetGold();
    ResetRanking();
}

}  // namespace quorix
