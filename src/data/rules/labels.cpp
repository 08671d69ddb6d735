/*
 * Turns indexes, enum values and scores into display texts and numbers, and some labels back into
 * enum values. The data sits in constant tables and no state changes here. Input that matches
 * nothing does not fail: AtOrFirst falls back to the first row of a table, and the label lookups
 * to Chinese, Low or rarity level 0.
 */
#include <algorithm>
#include <array>

#include "data/rules/game_data.h"

namespace quorix {
namespace {

using AllEnum::FpsType;
using AllEnum::LanuageType;

constexpr std::array kSortLabels{"等级▼", "▲等级", "类型▼", "▲类型", "获得▼", "▲获得"};
constexpr std::array<std::string_view, 4> kRarities{ConstData::cardN, ConstData::cardR, ConstData::cardSR,
                                                    ConstData::cardSSR};

struct FrameRate {
    FpsType type;
    std::string_view label;
    int framesPerSecond;
};
// The rows must stay in the order of the FpsType values, since GetShowFps and GetFps use the value
// as an index.
constexpr std::array<FrameRate, 3> kFrameRates{{{FpsType::Low, ConstData::fpsLow, 30},
                                                {FpsType::Middle, ConstData::fpsMiddle, 45},
                                                {FpsType::High, ConstData::fpsHigh, 60}}};

/// The lowest score of each title after the first.
constexpr std::array kScoreBands{1900, 2200, 2500, 2800, 3000};
// One more title than there are bands, so that a score past the last band still finds one.
constexpr std::array kRankTitles{"学徒", "职人", "匠人", "巨匠", "大师", "宗师"};

template <class Table>
auto AtOrFirst(const Table& table, int index) {
    return index >= 0 && index < std::ssize(table) ? table[index] : table.front();
}

}  // namespace

std::string GameData::GetSortShowInfo(int sortIndex) {
    return AtOrFirst(kSortLabels, sortIndex);
}

std::string GameData::GetShowLanguage(LanuageType type) {
    return type == LanuageType::English ? ConstData::languageE : ConstData::languageC;
}

LanuageType GameData::GetCurrentLanguageType(const std::string& label) {
    return label == ConstData::languageE ? LanuageType::English : LanuageType::Chinese;
}

std::string GameData::GetShowFps(FpsType type) {
    return std::string(AtOrFirst(kFrameRates, static_cast<int>(type)).label);
}

FpsType GameData::GetCurrentFpsType(const std::string& label) {
    const auto rate = std::ranges::find(kFrameRates, label, &FrameRate::label);
    return rate == kFrameRates.end() ? FpsType::Low : rate->type;
}

int GameData::GetFps(FpsType type) {
    return AtOrFirst(kFrameRates, static_cast<int>(type)).framesPerSecond;
}

int GameData::GetRareLevel(const std::string& rare) {
    const auto rarity = std::ranges::find(kRarities, rare);
    return rarity == kRarities.end() ? 0 : static_cast<int>(rarity - kRarities.begin());
}

std::string GameData::GetCurrentShowMonsterCardRare(int curIndex) {
    // Positions count from 1 here, unlike in GetRareLevel: 1 gives cardN and 4 gives cardSSR,
    // while 0 and 5 both end at cardN.
    return std::string(AtOrFirst(kRarities, std::max(curIndex, 1) - 1));
}

std::string GameData::GetMonsterCardLevel(int value) {
    const auto rating = static_cast<float>(value);
    // The tests run from the highest grade down, so the limits must fall from cardS to cardC.
    if (rating >= ConstData::cardS) return ConstData::s;
    if (rating >= ConstData::cardA) return ConstData::a;
    if (rating >= ConstData::cardB) return ConstData::b;
    if (rating >= ConstData::cardC) return ConstData::c;
    return ConstData::d;
}

int GameData::FromRankScoreGetHead(int score) {
    // Counts the bands that the score has reached: 1899 gives 0, 1900 gives 1 because upper_bound
    // steps past an equal entry, and 3000 gives 5, the last title. The bands must stay ascending.
    return static_cast<int>(std::ranges::upper_bound(kScoreBands, score) - kScoreBands.begin());
}

std::string GameData::FromRankScoreGetRankTitle(int score) {
    return kRankTitles[FromRankScoreGetHead(score)];
}

}  // namespace quorix
