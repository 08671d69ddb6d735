/*
 * Maps the name of each small object to the path of its layout, for code that knows only the name.
 * A row gives a folder and a name constant, and the helper joins them under one common prefix. The
 * map is built during static initialisation, so initialisers in other source files must not rely
 * on it.
 */
#include "framework/resources/object_names.h"

namespace quorix {
namespace {

std::pair<const std::string, std::string> In(const std::string& folder, const std::string& name) {
    // For example, folder `ShopPanel` and name `ShopCard` give the key `ShopCard` and the path
    // `Prefabs/Other/GameObj/ShopPanel/ShopCard`. The folder is not part of the key.
    return {name, "Prefabs/Other/GameObj/" + folder + "/" + name};
}

}  // namespace

// Names must be unique across folders: a name in two rows would leave only one path in the map.
const std::map<std::string, std::string> GameObjPrefabPath::objPrefabPath = {
    In("ArenaDetailPanel", GameObjName::arenaDetailCard),
    In("ArenaPanel", GameObjName::arenaCardMonster),
    In("BattlePanel", GameObjName::SkillIcon),
    In("CardFusionPanel", GameObjName::fusionCardMonster),
    In("CardFusionPanel", GameObjName::cardFusionGetNewCard),
    In("CardRedactPanel", GameObjName::cardMonster),
    In("GoldShowPanel", GameObjName::goldNum),
    In("NewCardFeaturePanel", GameObjName::newCardItem),
    In("NewCardFeaturePanel", GameObjName::newCardItemEff),
    In("Other", GameObjName::eggPrefabName),
    In("Other", GameObjName::openEggMOnsterPrefabName),
    In("Other", GameObjName::numAnim),
    In("Other", GameObjName::numberAnim),
    In("Other", GameObjName::goldIconAnim),
    In("Other", GameObjName::goldIcon),
    In("Other", GameObjName::numIcon),
    In("Other", GameObjName::eggAnim),
    In("Other", GameObjName::monsterCardAnim),
    In("RankPanel", GameObjName::rankItem),
    In("RankPanel", GameObjName::rankSelfItem),
    In("RankPanel", GameObjName::rankSelfItemTip),
    In("ShopPanel", GameObjName::shopCard),
    In("ShopPanel", GameObjName::shopEgg),
    In("ToastText", GameObjName::ToastText_Spell),
    In("ToastText", GameObjName::ToastText_Crit),
    In("ToastText", GameObjName::ToastText_Cure),
    In("ToastText", GameObjName::ToastText_Tox),
    In("ToastText", GameObjName::ToastText_Bleed),
    In("UpLevelPanel", GameObjName::upLevelCardMonster),
    In("ViewFallPrizePanel", GameObjName::fallPrize_MonsterCard),
    In("ViewFallPrizePanel", GameObjName::fallPrize_Egg),
    In("ViewFallPrizePanel", GameObjName::fallPrize_Gold),
    In("ViewFallPrizePanel", GameObjName::fallPrizeWin_Gold),
};

}  // namespace quorix
