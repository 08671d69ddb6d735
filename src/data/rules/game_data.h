/// The state of one run that the screens share, and the rules that work on it. Everything is static and,
/// unless it says otherwise, for the main thread. Each topic is implemented in a file of its own.
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/player/arena_records.h"
#include "data/player/catalogue.h"
#include "data/player/save_data.h"
#include "data/rules/fall_prize_info.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "framework/signals.h"
#include "net/client/signals.h"
#include "net/client/worker.h"

namespace quorix {

enum class GameMode { Level = 0, Match = 1 };

class GameData : public PlayerSignals, public ScreenSignals, public WorkerRegistry, public Catalogue {
public:
    GameData() = delete;

    // ---- The run (game_data.cpp)

    static inline DateTime curNetworkTime;
    /// Seconds since the shop's period began.
    static inline double loseSeconds = 0;
    static inline bool startRefreshShopTimer = false;
    static inline GameMode gameMode = GameMode::Level;
    /// "0" until the starter gift has been shown, then "1"; "X" before the sign-in.
    static inline std::string bigGiftBag = "X";
    static inline bool IsTest = false;
    static inline bool firstIntoArean = false;

    // Arguments of the card details screen.
    static inline CardPtr openMonsterCardDetailInfo;
    static inline const MonsterBaseInfo* openMonsterPreviewInfo = nullptr;
    static inline bool cardDetailIsShowOtherInfos = false;
    static inline bool cardDetailIsCanOperate = false;
    static inline std::vector<int> CardDetailsPageCardIDs;
    static inline int upLevelConst = 0;
    static inline int upLevelCostExp = 0;

    static void SaveCardDetailsPageCards(std::vector<int> curTeamCardsId);
    static void ClearCardDetailsPageCards();
    static void RandomPlaySpellAudio();
    static void IsFreeAd();
    static void AdvisingTipCallBack(const std::string& title, const std::string& content,
                                    Action confirmCallBack, Action cancelCallBack, int audioType,
                                    const std::string& confirmTxt, const std::string& cancelTxt);
    /// Forgets the player and the run; World::Shutdown does it. No worker may be running.
    static void Reset();

    // ---- Saves (saves.cpp). Each takes its text now, returns at once and is repeated until it is confirmed.

    static void SaveUserData(bool tipIs);
    static void SaveUserMonsterCardData(bool tipIs);
    static void SaveUserMonsterEggData(bool tipIs);
    static void SaveUserShopData(bool tipIs);
    static void SetUserInfo(const std::string& deviceId, const std::string& keyStr,
                            const std::string& valueStr, bool tipIs);
    static void SaveUserCardPageInfos();
    static void ClearAllCardsData();
    /// Saves the cards, eggs and gold that were gained or changed without a save, as in a battle left early.
    static void SaveUnsavedGains();
    /// Saves the unsaved gains, then ends the workers as WorkerRegistry does.
    static void CloseAllThread();

    // ---- Gold (gold.cpp)

    /// What every change applies to at once, and what is saved. The screens show the confirmed `curGoldNum`.
    static inline int curGoldNumTemp = 0;
    /// The step for the next saved UpdateGold that spends, which takes it out of here. See Pay.
    static inline Action goldSaveCallBack;

    static int GetGold() { return curGoldNum; }
    /// The pending gold stays between 0 and the largest int.
    static void UpdateGold(int gold, bool dataIsSave);
    /// Sends nothing before the sign-in has loaded the gold.
    static void SaveUserGoldNum();
    /// Runs `paidStep` once the server has confirmed this very payment, and at once for a price of 0. If the
    /// save fails, the price goes back and the step never runs. False, with a toast and nothing paid, while
    /// another payment waits or when the gold does not cover the price.
    static bool Pay(int price, Action paidStep);
    static bool IsPaymentWaiting();
    /// For a paid step that finds it cannot grant after all.
    static void Refund(int price) { UpdateGold(price, true); }
    static void GoldShowPanelOperate_Into() {}
    static void GoldShowPanelOperate_Exit() {}

    // ---- Card capacity and new cards (cards.cpp)

    /// The cards of the last grant, for the egg-opening panel.
    static inline std::vector<CardPtr> openMonsterInfos;
    /// Those that are the first of their kind, for the new-card panel.
    static inline std::vector<CardPtr> GetNewCardInfos;

    /// True when the box is too full for that many more cards, and at least one.
    static bool GetUserCardCountResult(int offsetValue);
    /// Grows the capacity by a positive offset; returns the capacity.
    static int UpdateUserCardCount(int offsetValue);
    static bool UserCardCountIsMax();
    /// Call it before the card is added to the store.
    static void SaveGetNewCard(const CardPtr& curGetCardInfo);
    static bool CardIsNew(int cardId);
    static void ResetAllCardsNewIconState();
    /// Adds a new card to the store and to the two lists above. False, without any effect, when the box is
    /// full.
    static bool GrantCard(const CardPtr& card, AllEnum::MonsterOrginType origin, bool dataIsSave);

    // ---- Eggs (eggs.cpp)

    static inline std::vector<EggPtr> openEggs;
    /// Eggs whose opening waits for more card slots.
    static inline std::vector<EggPtr> OpenEggFailEggInfos;

    /// Ripens the eggs by one battle.
    static void UpdateUserAllEggCount();
    /// True when no more eggs fit.
    static bool GetUserEggCountResult();
    static int GetEggMaxCount(const std::string& eggRare);
    static Color GetEggIconColor(const UserEggInfo* eggInfo);
    /// Hatches the egg's card into the store and `openMonsterInfos`. Null when the box is full.
    static CardPtr GetEggOpenMOnsterProbability(const UserEggInfo& openEggInfo, bool dataIsSave);
    /// Opens the eggs that the player still holds and has room for, and shows their cards.
    static void AddOpenEggInfo(std::vector<EggPtr> openEggInfos);
    static void AddOpenEggInfo(EggPtr openEggInfos);
    static void AddOpenFailEggsList(EggPtr userEgg);
    static void ClearOpenFailEggsList();
    /// Makes these eggs, each marked, the only ones that wait for more card slots.
    static void QueueEggsForCardSlots(const std::vector<EggPtr>& eggs);
    static void OpenEggOpenFailEggs();

    // ---- Battle drops (drops.cpp)

    /// Every drop since the battle screen was shown.
    static inline std::vector<FallPrizeInfo> allFallPrizeInfos;
    static inline std::vector<CardPtr> fallMonsterCardList;

    /// Rolls and grants the drop of a defeated enemy, without a save.
    static void CardFallPrize(const MonsterBaseInfo& selfBaseInfo);
    static void CardFallPrize(int monsterCardSelfID);
    static int CardFallGoldNums(const MonsterBaseInfo& selfBaseInfo);
    static void SaveFallPrize_MonsterCardInfo(CardPtr monsterInfo);
    /// Saves the cards if one was dropped, or gained experience or proficiency.
    static void SaveFall_MonsterCardData();
    static void GetServiceFallPrizeInfo(int monsterCardSelfID);

    // Each queues an effect for the dialog root (drop_queue.cpp).
    static void PlayNumberAnim(int goldNum, bool addIs);
    static void PlayNumberAnim(const std::string& goldNumInfo, bool addIs);
    static void PlayEggAnim(const EggBaseInfo* baseInfo);
    static void PlayMonsterCardAnim(CardPtr monsterInfo);

    // ---- Experience and skills (experience.cpp)

    static void BattleCardUpLevel(UserMonsterInfo& monsterInfo, float dropExp);
    /// The experience that a card of that level is worth as fodder.
    static int CardLevelExpGrandTotal(int cardLevel);
    static int GetUpLevelCostGold(const UserMonsterInfo& monsterInfo, int upLevelExp);
    /// True when that much experience keeps the card below level 60 and within the highest stage.
    static bool GetLastUpLevel(const UserMonsterInfo& monsterInfo, int upLevelExp);
    static void UpdateTeamMonsterCardSkillProficiency(int Id, const std::string& skillIconName,
                                                      bool dataIsSave);
    static void UpdateTeamMonsterCardSkillProficiency(int Id, int skillId);
    /// From 1 to the skill's highest level.
    static int GetMonsterSpellLevel(const UserMonsterInfo& monsterInfo, const std::string& spellName);
    static int GetMonsterSpellLevel(int Id, const std::string& spellName);

    // ---- Labels (labels.cpp)

    static std::string GetSortShowInfo(int sortIndex);
    static std::string GetShowLanguage(AllEnum::LanuageType type);
    static AllEnum::LanuageType GetCurrentLanguageType(const std::string& label);
    static std::string GetShowFps(AllEnum::FpsType type);
    static AllEnum::FpsType GetCurrentFpsType(const std::string& label);
    static int GetFps(AllEnum::FpsType type);
    static int GetRareLevel(const std::string& rare);
    static std::string GetCurrentShowMonsterCardRare(int curIndex);
    static std::string GetMonsterCardLevel(int value);
    static int FromRankScoreGetHead(int score);
    static std::string FromRankScoreGetRankTitle(int score);

    // ---- Teams (teams.cpp)

    static inline int curTeamIndex = 0;
    /// The player's arena team.
    static inline TeamCards UserFightCardInfos;

    static int& GetCurrentTeamIndex() { return curTeamIndex; }
    static std::array<int, UserInfo::kTeamSize> GetCurrentTeamIndexInfos();
    /// The owned cards in the slots of team 0, 1 or 2.
    static TeamCards GetTeamCards(int teamIndex);
    static void SaveUserTeamInfo(const std::vector<CardPtr>& teamMonsterCardsTemp, int teamIndex);
    static bool GetCardIsTeam(const UserMonsterInfo& monsterInfo);
    /// Raises `automaticTeamMonsterCard` with the six cards of the best-rated kinds.
    static void AutomaticTeamMonsterCard(int teamIndex);
    static void UpdateUserFightCardInfos(int teamIndex);
    static void SaveUserAreanTeamInfos();

    // ---- Arena (arena.cpp)

    static inline TeamCards ArenaUserMonsterInfos;
    static inline std::optional<UserInfo> AreanUserInfo;
    static inline bool gameIsGetAward = false;
    /// The daily award while it waits for a card slot.
    static inline Action TaskAwardEvent;

    /// Tells the player when the day's matches are used up.
    static bool IsCanArean();
    static void UpdateUserArenaTimes(int arenaOffset);
    /// `pkResult` is "0" for a win and "1" for a loss.
    static void AreanGameOver(const std::string& deviceId, const std::string& areanDeviceId,
                              const std::string& pkResult);
    static void GetAreanAward();
    /// Blocking reads of another player's key, for workers.
    static std::string GetUserTeamInfos(const std::string& deviceId, const std::string& keyStr,
                                        std::string& backInfo);
    static std::string GetAreanTeamInfos(const std::string& deviceId, const std::string& keyStr,
                                         std::string& backInfo);

    // ---- Ranking (ranking.cpp). Workers fill the lists, so they are reached through functions that lock.

    static constexpr int rankDataStartIndexInit = 1;
    static constexpr int rankDataEndIndexInit = 7;
    static constexpr int rankDataOffset = 7;
    static inline std::atomic<bool> getRankDataIsOver = true;
    /// Clears only once the page is complete and counted.
    static inline std::atomic<bool> curIsGettingData = false;
    /// The number of the next page.
    static inline std::atomic<int> getDataTimes = 0;
    static inline RankPtr RankDetailInstance;

    /// Starts a new load with its first page and the player's own entry. An older load delivers no more.
    static void StartGetRankInfos(const std::string& deviceId);
    /// Starts the next page, unless the load is over.
    static void StartOtherRankInfos(const std::string& deviceId);
    /// Takes the entries of a complete page out of `allRankData`. Nothing while the page has not arrived; an
    /// empty list when it has no readable entry or was taken before.
    static std::optional<std::vector<RankPtr>> TakeRankPage(int page);
    /// A copy of all entries loaded so far, in rank order.
    static std::vector<RankPtr> curRankAllDataInfos();
    /// The player's own entry; null until it has been fetched.
    static RankPtr RankSelfInfos();

    // These three block, and may run on a worker.
    static void UpdateRankDataInfos(const std::string& deviceId);
    static void GetRankInfos(const std::string& deviceId, bool nextIs);
    static void GetRankSelfInfos(const std::string& deviceId, const std::string& timeSpan);

private:
    static void ResetGold();
    static void ResetRanking();
    static bool HasUnsavedGold();
};

}  // namespace quorix
