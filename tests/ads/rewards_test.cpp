/*
 * Follows reward videos from the request to the reward on the desktop, Android and iPhone, with a
 * scripted service in place of the advertising network. A test signs in on a platform, queues the
 * service's answers and steps the game so that they are delivered. It then checks the recorded
 * requests, the toasts and what the player received. Most scenarios use the egg slot, whose reward
 * shows in the stored account.
 */
#include <gmock/gmock.h>

#include "ads/ad_manager.h"
#include "ads/ad_slot_adapter.h"
#include "ads/play_ad_manager.h"
#include "ads/scripted_ad_service.h"
#include "data/rules/game_data.h"
#include "framework/events/delegate_mgr.h"
#include "net/shop_signals.h"
#include "net/time_monitor.h"
#include "support/game/game_driver.h"

namespace quorix {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kNotLoaded[] = "广告加载失败，请稍后再试！";

class Ads : public testing::Test {
protected:
    // The game quits while the scripted service is still installed, since its shutdown may still
    // reach that service.
    ~Ads() override {
        game.Quit();
        AdService::InstallDefault();
    }

    /// The player has one unripe egg, which only a video opens.
    void SignInOn(PlatformKind platform) {
        game.device.platform = platform;
        Account me;
        me.AddEgg(1, 0);
        game.SignIn(me);
    }

    // Both calls look up the slot's load listener at once, so the game must already have requested
    // this slot. The step then delivers the two answers in order.
    void MakeReady(const std::string& slot) {
        service.Load(slot);
        service.Cache(slot);
        game.Step();
    }

    // Goes through the real buttons; the half second lets the confirmation appear before its text
    // is pressed.
    void AskToOpenEggs() {
        game.Press("MainScenePanel/OpenAll");
        game.Run(0.5f);
        game.PressText("请给我开");
        game.Step(2);
    }

    // Steps first, so that queued callbacks and the reward they lead to reach the stored account.
    // That account began with a single egg, so an empty list means it was opened.
    bool EggWasOpened() {
        game.Step(2);
        return game.Stored().eggs.empty();
    }

    // Raises the play event directly, without the screen that would normally ask for the video.
    void Play(const std::string& slot) { DelegateMgr::Instance().adPlayEvent(slot); }

    // Gives a callback that appends its label to given, which records both which rewards came and
    // in what order.
    Action Note(const char* what) {
        return [this, what] { given.emplace_back(what); };
    }

    // Declared before game, so the scripted service is installed before the driver is constructed.
    ScriptedAdService& service = AdService::Install<ScriptedAdService>();
    GameDriver game;
    const std::string& eggSlot = ConstData::adId_1;
    std::vector<std::string> given;
};

// Compares the slot, the media extra and the reward name; other request fields are left unchecked.
auto RequestFor(const std::string& slot, const std::string& mediaExtra = "") {
    return testing::AllOf(Field(&RewardVideoRequest::slotId, slot),
                          Field(&RewardVideoRequest::mediaExtra, mediaExtra),
                          Field(&RewardVideoRequest::rewardName, "金币"));
}

// Slots are played from adId_7 down to adId_1, with adId_4 twice and an unknown id last. The
// rewards must still come once each and in a fixed order that does not follow the order of play.
TEST_F(Ads, TheDesktopGivesEachRewardOnceInTheNextFrameAndInRoleOrder) {
    SignInOn(PlatformKind::Desktop);
    DelegateMgr& hub = DelegateMgr::Instance();
    hub.openGroupEgg.Add(this, Note("eggs"));
    hub.refreshShop.Add(this, Note("shop"));
    hub.spellUnLock.Add(this, Note("skill"));
    ShopSignals::buyShopping = Note("purchase");
    GameData::TaskAwardEvent = Note("award");
    hub.battleHangup.Add(this, Note("auto"));
    hub.battleAddSpeed.Add(this, Note("speed"));
    hub.upLevelSuccessRemoveChangeCards.Add(this, [this](int) { given.emplace_back("level"); });

    for (const std::string& slot :
         {ConstData::adId_7, ConstData::adId_6, ConstData::adId_5, ConstData::adId_4, ConstData::adId_4,
          ConstData::adId_3, ConstData::adId_2, ConstData::adId_1}) {
        Play(slot);
    }
    Play("123456789");
    // Nothing may be given inside the play event itself; the rewards come with the following
    // frames.
    EXPECT_THAT(given, IsEmpty());
    game.Step(2);
    EXPECT_THAT(given, ElementsAre("eggs", "shop", "skill", "purchase", "award", "auto", "speed", "level"));
    EXPECT_EQ(game.Stored().profile.userCardCount, 70);
    // Both callbacks serve once and must be empty after they have run.
    EXPECT_FALSE(ShopSignals::buyShopping || GameData::TaskAwardEvent);
    EXPECT_THAT(service.requests, IsEmpty());
}

// Signing in preloads three slots. The count stays at three while a video is held and becomes four
// when the first video closes. Closing without completion must leave the egg, and completing the
// next video opens it.
TEST_F(Ads, AndroidRewardsOnlyAVideoThatWasWatchedToTheEnd) {
    SignInOn(PlatformKind::Android);
    EXPECT_THAT(service.requests, ElementsAre(RequestFor(eggSlot), RequestFor(ConstData::adId_4),
                                              RequestFor(ConstData::adId_5)));
    EXPECT_EQ(service.permissionRequests, 3);

    MakeReady(eggSlot);
    AdManager::Instance().LoadReward(eggSlot);
    EXPECT_THAT(service.requests, SizeIs(3)) << "a held video is not loaded again";
    AskToOpenEggs();
    ASSERT_TRUE(service.IsPlaying());
    service.Close();
    EXPECT_FALSE(EggWasOpened());
    EXPECT_THAT(service.requests, SizeIs(4)) << "the close loads the next";

    MakeReady(eggSlot);
    AskToOpenEggs();
    ASSERT_TRUE(service.IsPlaying());
    service.Complete();
    EXPECT_TRUE(EggWasOpened());
}

// After an error, asking shows the toast and sends one new request. Once that request is loaded
// but not cached, asking again must show no toast, play nothing and send nothing further.
TEST_F(Ads, AndroidSaysSoAfterALoadErrorAndWaitsInSilenceForTheCache) {
    SignInOn(PlatformKind::Android);
    service.requests.clear();
    service.Fail(eggSlot);

    AskToOpenEggs();
    EXPECT_TRUE(game.Sees(kNotLoaded));
    EXPECT_THAT(service.requests, ElementsAre(RequestFor(eggSlot)));

    service.Load(eggSlot);
    // Gives the first toast time to go, so that the later check cannot see it.
    game.Run(2);
    AskToOpenEggs();
    EXPECT_FALSE(game.Sees(kNotLoaded));
    EXPECT_FALSE(service.IsPlaying());
    EXPECT_THAT(service.requests, SizeIs(1));
    EXPECT_FALSE(EggWasOpened());
}

// Loading alone does not make the video playable here either; it plays only after the cache
// callback. Over the whole test two requests are expected, the first with a media extra and the
// second without.
TEST_F(Ads, AnIPhoneReloadsWithoutAToastAndLetsGoOfTheVideoItShows) {
    SignInOn(PlatformKind::IPhone);
    service.requests.clear();
    service.Fail(eggSlot);

    AskToOpenEggs();
    EXPECT_FALSE(game.Sees(kNotLoaded));
    service.Load(eggSlot);
    AskToOpenEggs();
    EXPECT_FALSE(service.IsPlaying());

    service.Cache(eggSlot);
    AskToOpenEggs();
    ASSERT_TRUE(service.IsPlaying());
    // The adapter has given up its reference while the video is still playing, yet completion must
    // still reach the reward.
    EXPECT_EQ(AdManager::Instance().GetSlotAdapter(eggSlot).rewardAd, nullptr);
    service.Complete();
    service.Close();
    EXPECT_TRUE(EggWasOpened());
    EXPECT_THAT(service.requests, ElementsAre(RequestFor(eggSlot, "media_extra"), RequestFor(eggSlot)));
}

TEST_F(Ads, OnlyTheCloseOfTheAutoBattleVideoDropsWhatWaitsForCardSlots) {
    SignInOn(PlatformKind::Android);
    ShopSignals::buyShopping = Note("purchase");
    GameData::TaskAwardEvent = Note("award");
    // Fills the list of waiting eggs, so that the loop can see whether a close empties it.
    GameData::QueueEggsForCardSlots(SaveData::Eggs().GetInfos().InfosList);

    // The order matters: closing adId_4 must keep all three pieces of state, and closing adId_5
    // must then clear them. The other way round nothing would be left for adId_4 to keep.
    for (const std::string& slot : {ConstData::adId_4, ConstData::adId_5}) {
        MakeReady(slot);
        Play(slot);
        ASSERT_TRUE(service.IsPlaying());
        service.Close();
        game.Step(2);
        const bool kept = slot == ConstData::adId_4;
        EXPECT_EQ(ShopSignals::buyShopping != nullptr, kept);
        EXPECT_EQ(GameData::TaskAwardEvent != nullptr, kept);
        EXPECT_EQ(GameData::OpenEggFailEggInfos.empty(), !kept);
    }
    EXPECT_THAT(given, IsEmpty());
}

// Covers a slot outside the three that Android preloads and one whose holder object was destroyed.
// Each must request its own slot id when played.
TEST_F(Ads, AHolderKnowsItsSlotEvenIfNothingPreloadedItOrItHadToBeMadeAgain) {
    SignInOn(PlatformKind::Android);
    service.requests.clear();
    service.Load(eggSlot);
    // The load answer is still queued here, so it arrives after its holder has gone.
    game.Find("RewardAd_" + eggSlot)->DestroyNow();
    game.Step();

    Play(ConstData::adId_6);
    Play(eggSlot);
    EXPECT_THAT(service.requests, ElementsAre(RequestFor(ConstData::adId_6), RequestFor(eggSlot)));
}

TEST_F(Ads, TheFreeOfferStandsUntilTheNetworkClockSaysItIsOver) {
    EXPECT_TRUE(PlayAdManager::freeIsAd);
    SignInOn(PlatformKind::Desktop);
    // The offer was never made, so it has long been over.
    TimeMonitor::Instance().UpdateNetworkTime();
    game.RunUntil([] { return !PlayAdManager::freeIsAd; });
    game.Quit();
    // The flag is static and would otherwise carry its false value into the next game.
    EXPECT_TRUE(PlayAdManager::freeIsAd) << "a new game starts with the offer";
}

}  // namespace
}  // namespace quorix
