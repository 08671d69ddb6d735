#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "framework/all_enum.h"

namespace quorix {

/// The game's fixed values. The configured ones are references to the settings of `framework/settings.h`.
class ConstData {
public:
    /// Converts to both std::string and std::string_view. Compare it with one of those, never with another.
    using Literal = const char* const;

    // Rarities

    static constexpr Literal eggN = "N", eggR = "R", eggSR = "SR", eggSSR = "SSR";
    static constexpr Literal cardN = "N", cardR = "R", cardSR = "SR", cardSSR = "SSR";

    // Cards, teams and eggs

    static constexpr int teamMonCardMaxNum = 6;
    static constexpr int teamMaxNum = 3;
    static constexpr int userCardDefaultCount = 50;
    static constexpr int cardAddOffset = 20;
    static constexpr int userCardMaxCount = 999;
    /// Monster kinds are numbered from 1 to below this.
    static constexpr int cardMaxCount = 149;
    static constexpr int monsterCardDefaultID = 1;
    static constexpr Literal cardOnlyIdInit = "Y_1";
    static constexpr Literal cardOnluIdChar = "Y";
    static constexpr int monsterCardMinLevel = 1;
    static constexpr int monsterCardMaxLevel = 60;
    static constexpr int MaxLV = monsterCardMaxLevel;
    static constexpr int MainLevelMaxValue = monsterCardMaxLevel;
    static constexpr int cardDefaultExp = 1;
    static constexpr int MaxSpeed = 150;
    static constexpr int cardFuseMinLevel = 5;
    static constexpr Literal fusionGetCardDefaultType = cardN;
    static constexpr int eggMinId = 1, eggMaxId = 4;
    static constexpr int eggMaxShowCount = 10;
    static constexpr int userEggMaxCount = 10;

    // Skills

    /// An empty slot of the skill order.
    static constexpr Literal skellDefaultName = "X";
    static constexpr Literal monsterCardSpellState_Lock = "0";
    static constexpr Literal monsterCardSpellState_UnLock = "1";
    static constexpr int spellIdMin = 1;
    static constexpr int skillMaxCount = 435;
    static constexpr int skillLevelDefault = 1;
    static constexpr int skillLevelMax = 5;

    // Separators

    static constexpr char stringSplit = '_';
    static constexpr char timeDataSplit = ':';
    static constexpr Literal stringStr = "/";

    // Rating letters and the percentages from which they are given

    static constexpr float cardS = 110, cardA = 100, cardB = 90, cardC = 80;
    static constexpr Literal s = "S", a = "A", b = "B", c = "C", d = "D";

    // Gold, prices and drops

    static constexpr std::int64_t goldMax = 99999999;
    static constexpr int goldInit = 100000;
    static constexpr Literal awardGold_CardN = "1_2000";
    static constexpr Literal awardGold_CardR = "2000_5000";
    static constexpr Literal awardGold_CardSR = "5000_25000";
    static constexpr Literal awardGold_CardSSR = "25000_100000";
    static constexpr int goldCardN = 100, goldCardR = 2000, goldCardSR = 10000, goldCardSSR = 200000;
    static constexpr int goldEggN = 3000, goldEggR = 8000, goldEggSR = 20000, goldEggSSR = 35000;

    // Campaign, arena, shop and lists

    /// The highest stage that can be unlocked.
    static constexpr int MaxLevel = 51;
    static constexpr int arenaMaxTimes = 10;
    static constexpr int rankMaxShow = 100;
    static constexpr int shopItemShowMax = 24;
    /// In seconds.
    static constexpr double shopRefreshTimeDistance = 3600;
    static constexpr float dayHours = 1;
    static constexpr Literal CardType = "Card", EggType = "Egg";
    static constexpr int cardShowMaxCount = 20;
    static constexpr int cardUpLevelShowMaxCount = 6;
    static constexpr int fusionCardShowMaxCount = 25;
    static constexpr int sortIndexMax = 5;
    static constexpr int fallPrizeShowMaxCount = 24;
    static constexpr int fallPrizeMaxCount = 6;
    static constexpr Literal fallPrize_MosterCard = "ViewCardMonster";
    static constexpr Literal fallPrize_Egg = "ViewFallEgg";
    static constexpr Literal fallPrize_Gold = "ViewFallGold";

    // Profile defaults and the labels of the settings screen

    static constexpr Literal userDefaultNickName = "游 客";
    static constexpr Literal languageC = "中 文", languageE = "English";
    static constexpr AllEnum::LanuageType languageDefaultType = AllEnum::LanuageType::Chinese;
    static constexpr float audioVolumeDefault = 1, musicVolumeDefault = 1;
    static constexpr AllEnum::FpsType fpsDefaultType = AllEnum::FpsType::High;
    static constexpr Literal fpsLow = "节 电", fpsMiddle = "平 衡", fpsHigh = "性 能";

    // Sounds

    static constexpr Literal btnClickAudioName = "click";
    static constexpr Literal successedAudioName = "succeed";
    static constexpr Literal errorAudioName = "error";
    static constexpr Literal getItemAudioName = "ItemGet";
    static constexpr Literal openToggle = "OpenToggle";
    static constexpr Literal toggle = "Toggle";
    /// Followed by a number from `spellAudioStartIndex` to `spellAudioEndIndex`.
    static constexpr Literal spellAudio = "spell";
    static constexpr int spellAudioStartIndex = 1, spellAudioEndIndex = 4;

    // The remote save

    static constexpr Literal dataKeys = "DataKeys";
    static constexpr Literal IsNew = "IsNew";
    static constexpr Literal UserDataName = "UserData";
    static constexpr Literal UserMonsterDataName = "UserMonsterData";
    static constexpr Literal UserEggDataName = "UserEggData";
    static constexpr Literal UserShopDataName = "UserShopData";
    static constexpr Literal TeamDataName = "TeamData";
    static constexpr Literal GoldName = "Gold";
    static constexpr Literal BigGiftBag = "BigGiftBag";
    static constexpr Literal DefaultNickName = "DefaultNickName";
    static constexpr Literal AdCreatTime = "AdCreatTime";
    static constexpr Literal UserBattleRecordInfo = "UserBattleRecordInfo";
    /// The keys that the sign-in loads, in this order.
    static constexpr std::array<Literal, 8> allDataKeyInfos = {
        UserDataName, UserMonsterDataName, UserEggDataName, UserShopDataName, TeamDataName,
        GoldName,     BigGiftBag,          DefaultNickName};
    static constexpr int userCardSaveMaxCountOneGroup = 30;
    /// Success, failure, server error.
    static constexpr Literal getDataResult_0 = "0", getDataResult_1 = "1", getDataResult_2 = "2";
    /// Add, update, remove.
    static constexpr Literal operateIndexInfo1 = "1", operateIndexInfo2 = "2", operateIndexInfo3 = "3";

    // Servers and advertising

    /// The game server of release builds, of test builds, and of a developer on a local network.
    static const std::string &Ecs, &Ops, &EcsLocal;
    static const std::string& CurServerPort;
    static const std::string& CurEsc() { return IsTest ? Ops : Ecs; }
    /// The web host of the version document, whose replies also give the network date.
    static const std::string& webAddress;
    static const std::string& appId;
    /// Open all eggs, refresh the shop, skill slot, card slots, automatic battle, battle speed, level-up.
    static const std::string &adId_1, &adId_2, &adId_3, &adId_4, &adId_5, &adId_6, &adId_7;
    /// Seconds after an ad during which the next one is free.
    static constexpr int freeAdTime = 600;

    // Screens

    static constexpr Literal cameraUIPanelName = "DialogCamera";
    static constexpr Color colorGray{0.23529412f, 0.26666668f, 0.26666668f, 1};
    static constexpr Color colorNormal{0.8784314f, 0.9955556f, 0.9955556f, 1};
    static constexpr Color colorYellow{1, 0.7866667f, 0.11555555f, 1};

    /// The switch of test builds: the CMake option QUORIX_TEST_BUILD. Tests may set it before they boot.
    static bool IsTest;
};

}  // namespace quorix
