/*
 * Holds the fixed texts by which code refers to objects, scenes and tags, and declares the map
 * from object name to layout path. An object's name does double duty: the map turns it into a
 * layout path, and `PoolMgr` files idle objects under it. A text must match its counterpart in the
 * scenes and layouts exactly, so neither can be renamed alone. The constants are plain character
 * pointers: `==` between two of them compares addresses, not text.
 */
#pragma once

#include <map>
#include <string>

namespace quorix {

/// The names of the objects that `MyTool::LoadGameObj` finds and the pool keeps.
struct GameObjName {
    static constexpr const char* eggPrefabName = "MyEgg";
    static constexpr const char* openEggMOnsterPrefabName = "OpenEggMonster";
    // `GameObjTag::cardMonster` has the same text but is a tag; this one is an object name and a
    // map key.
    static constexpr const char* cardMonster = "CardMonster";
    static constexpr const char* upLevelCardMonster = "UpLevelCardMonster";
    static constexpr const char* fusionCardMonster = "FusionCardMonster";
    static constexpr const char* cardFusionGetNewCard = "CardFusionGetNewCard";
    static constexpr const char* shopCard = "ShopCard";
    static constexpr const char* shopEgg = "ShopEgg";
    static constexpr const char* newCardItem = "NewCardItem";
    // The layout is found by the text, so its path ends in `NewCardFeaturePanel/boom`.
    static constexpr const char* newCardItemEff = "boom";
    static constexpr const char* goldNum = "GoldNum";
    // `NumAnim` and `NumberAnim` are two objects with layouts of their own, not two spellings of
    // one.
    static constexpr const char* numAnim = "NumAnim";
    static constexpr const char* numberAnim = "NumberAnim";
    static constexpr const char* goldIconAnim = "GoldIconAnim";
    static constexpr const char* goldIcon = "GoldIcon";
    static constexpr const char* numIcon = "NumIcon";
    static constexpr const char* fallPrize_MonsterCard = "ViewCardMonster";
    static constexpr const char* fallPrize_Egg = "ViewFallEgg";
    static constexpr const char* fallPrize_Gold = "ViewFallGold";
    static constexpr const char* fallPrizeWin_Gold = "ViewFallGoldWin";
    static constexpr const char* eggAnim = "EggAnim";
    static constexpr const char* monsterCardAnim = "MonsterCardAnim";
    static constexpr const char* ToastText_Spell = "ToastText_Spell";
    static constexpr const char* ToastText_Crit = "ToastText_Crit";
    static constexpr const char* ToastText_Cure = "ToastText_Cure";
    static constexpr const char* ToastText_Tox = "ToastText_Tox";
    static constexpr const char* ToastText_Bleed = "ToastText_Bleed";
    static constexpr const char* SkillIcon = "SkillIcon";
    static constexpr const char* arenaCardMonster = "ArenaCardMonster";
    static constexpr const char* rankItem = "RankItem";
    static constexpr const char* rankSelfItem = "RankSelfItem";
    static constexpr const char* rankSelfItemTip = "RankSelfItemTip";
    static constexpr const char* arenaDetailCard = "ArenaDetailCard";
};

// Every constant of `GameObjName` has an entry here; a new one needs its row too, or a lookup by
// it finds nothing.
struct GameObjPrefabPath {
    /// The layout of each object.
    static const std::map<std::string, std::string> objPrefabPath;
};

struct SceneName {
    static constexpr const char* LoginScene = "00.LogoScene";
    static constexpr const char* MainScene = "01.MainScene";
    static constexpr const char* BattleScene = "02.BattleScene";
    static constexpr const char* DataLoadScene = "DataLoadScene";
};

/// The tags by which the card screens tell their containers apart.
struct GameObjTag {
    static constexpr const char* cardMonster = "CardMonster";
    static constexpr const char* cardHolder = "CardHolder";
    static constexpr const char* spellOrder = "SpellOrder";
    static constexpr const char* spellView = "SpellView";
    static constexpr const char* cardContent = "CardContent";
    static constexpr const char* emptyGrid = "EmptyGrid";
    // The trailing underscore is there because `template` is a C++ keyword; the tag's text has
    // none.
    static constexpr const char* template_ = "Template";
    static constexpr const char* templateItem = "TemplateItem";
};

struct Tags {
    static constexpr const char* Player = "Player";
    static constexpr const char* Enemy = "Enemy";
};

}  // namespace quorix
