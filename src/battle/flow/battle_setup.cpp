/*
 * Builds a new battle out of the current game mode. BattleStart clears the last one, fills both
 * sides from the level or the match records, and starts SetupBattle, which shows the opening
 * toasts and then sets the gauges going by switching to START. FillSide and CreateCard enter each
 * unit in its side's hand, in MonstorList and in ActionIconDict; the turn code relies on the three
 * agreeing, and ClearData empties them together.
 */
#include "battle/flow/battle_system.h"
#include "battle/flow/monster_factory.h"
#include "battle/screens/float_word_text.h"
#include "battle/spells/monster_buff_manager.h"
#include "battle/units/monster_card.h"
#include "data/design/static_data_root.h"
#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/layout.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/messages/message_factory.h"
#include "framework/resources/pool_mgr.h"
#include "framework/time/wait_time_manager.h"

namespace quorix {
namespace {

/// The unit on the first slot starts with this much on its gauge, each later one with a point less.
constexpr float kFirstSlotHeadStart = 7;
constexpr const char* kSetupToasts[] = {"准备中", "游戏开始"};
constexpr float kSetupToastSeconds = 1;

constexpr Vec3 kMarkerScale{0.3f, 0.3f, 1};
/// Enemy markers run this far above the track, the player's as far below.
constexpr float kMarkerOffset = 45;
constexpr Color kPlayerMarkerColor = Color::Hex(0x80DEFF);
constexpr Color kEnemyMarkerColor = Color::Hex(0xFF80A0);

/// Arena records may come from anyone; those that are no real card leave their slot empty.
TeamCards RealCards(TeamCards team) {
    // Changes the copy passed in, not the stored records. A rejected card becomes null instead of
    // being removed, so the cards after it keep their slots.
    for (CardPtr& card : team) {
        if (card && (card->ID <= 0 || !card->BaseInfo())) card = nullptr;
    }
    return team;
}

/// A stage is fought in its own scenery, if it has one.
const Sprite* Battlefield(bool isLevel) {
    if (!isLevel) return Sprites::Load("Backgrounds/arena");
    const Sprite* own = Sprites::Load(fmt::format("Battlefields/stage_{}", SaveData::Profile().LastLevel));
    return own ? own : Sprites::Load("Backgrounds/battle");
}

}  // namespace

void BattleSystem::BattleStart() {
    const bool isLevel = GameData::gameMode == GameMode::Level;
    if (isLevel) LevelText->SetText(fmt::format("第 {} 话", SaveData::Profile().LastLevel));
    background->SetSprite(Battlefield(isLevel));
    // Holds the gauges still until SetupBattle is through.
    turnState = TurnState::NULL_;
    gameState = GameState::Start;
    // Has to come before the sides are filled, as it empties the hands and destroys the units in
    // MonstorList.
    ClearData();

    if (isLevel) {
        Log::Info("关卡 信息");
        SetLevelPlayerInfo();
        SetLevelEnemyInfo();
    } else {
        Log::Info("匹配 信息");
        SetMatchPlayerInfo();
        SetMatchEnemyInfo();
    }
    // Only a death ends a battle, and an empty side would never have one.
    if (Player->hand.AllCards.empty() || Enemy->hand.AllCards.empty()) return DecideBattle();
    StartCoroutine(SetupBattle());
}

void BattleSystem::StopRoutines() {
    // A turn routine holds plain pointers to units, so it must stop before ClearData destroys
    // them.
    StopAllCoroutines();
    // Otherwise a check left from the old battle could judge the new one.
    WaitTimeManager::CancelWait(endCheck_);
    // A turn that is cut short does not reach its own reset of this field.
    runningTurn_ = TurnState::START;
}

void BattleSystem::ClearData() {
    StopRoutines();
    Player->hand = Enemy->hand = {};
    // The list is emptied first, so code that runs while the buffs are cleared does not find units
    // in it that are already destroyed.
    for (MonsterCard* unit : std::exchange(MonstorList, {})) {
        unit->buffManager->ClearAllBuffs();
        unit->Owner()->DestroyNow();
    }
    for (const auto& [unit, marker] : std::exchange(ActionIconDict, {})) marker->DestroyNow();
    for (const FloatWordText* number : Owner()->GetComponentsInChildren<FloatWordText>()) {
        PoolMgr::Instance().ReuseGameObject(number->Owner());
    }
    ShowActionDialog(false, "");
}

void BattleSystem::SetLevelPlayerInfo() {
    FillSide(*Player, PlayerCardPos, GameData::GetTeamCards(GameData::curTeamIndex));
}

void BattleSystem::SetLevelEnemyInfo() {
    const LevelInfo* stage =
        StaticDataRoot::Instance().GetLevelData().GetInfoById(SaveData::Profile().LastLevel);
    // A level without a record gets an empty team, and BattleStart then decides the battle at
    // once: won, if the player has units.
    FillSide(*Enemy, EnemyCardPos, stage ? MonsterFactory::GetAGroupByLevelInfo(*stage) : TeamCards{});
}

void BattleSystem::SetMatchPlayerInfo() {
    FillSide(*Player, PlayerCardPos, RealCards(GameData::UserFightCardInfos));
}

void BattleSystem::SetMatchEnemyInfo() {
    FillSide(*Enemy, EnemyCardPos, RealCards(GameData::ArenaUserMonsterInfos));
}

void BattleSystem::FillSide(Actor& actor, const std::vector<Handle<GameObject>>& slots,
                            const TeamCards& team) {
    // Init empties the hand, so it must precede the first CreateCard.
    actor.Init();
    for (size_t slot = 0; slot < team.size(); ++slot) {
        if (!team[slot]) continue;
        MonsterCard* unit = CreateCard(slots.at(slot), team[slot], actor);
        // The slot counts, not the number of units so far: slot 0 starts at 7 and slot 2 at 5,
        // even if slot 1 is empty.
        unit->SetCurActionValue(kFirstSlotHeadStart - static_cast<float>(slot));
    }
}

MonsterCard* BattleSystem::CreateCard(GameObject* parent, CardPtr info, Actor& actor) {
    GameObject* object = unitTemplate->Instantiate(parent);
    object->SetLocalPosition({});
    auto* unit = object->GetComponent<MonsterCard>();
    // The slot's name must parse as a number. This call comes before the marker is made, because
    // the marker's picture and colour follow from the card and side given here.
    unit->SetBaseInfo(std::move(info), actor, TryParseInt(parent->Name()).value());
    actor.hand.AllCards.push_back(unit);
    MonstorList.push_back(unit);
    CaretaActionItem(*unit);
    return unit;
}

void BattleSystem::CaretaActionItem(const MonsterCard& unit) {
    GameObject* marker = markerTemplate->Instantiate(ActionSlider);
    marker->SetLocalScale(kMarkerScale);
    marker->Find("HeadIcon")->GetComponent<Image>()->SetSprite(Sprites::Load("Heads/" + unit.Kind().resPath));
    const bool isEnemy = unit.Side() == OwnerType::Enemy;
    Image* ring = marker->Find("BG")->GetComponent<Image>();
    ring->SetColor(isEnemy ? kEnemyMarkerColor : kPlayerMarkerColor);
    ring->flipY = !isEnemy;
    // GameLoop and ShowActing look the marker up with at(), which throws for a unit that has none.
    ActionIconDict[&unit] = marker;
    PlaceMarker(*marker, unit, 0);
}

void BattleSystem::PlaceMarker(GameObject& marker, const MonsterCard& unit, float gauge) const {
    // The gauge's share of the track: on a track 800 long, a gauge of 25 out of 100 lies 200 from
    // the start.
    const float along = gauge * static_cast<float>(ActionDistance) / MonsterCard::kFullGauge;
    const float across = unit.Side() == OwnerType::Enemy ? kMarkerOffset : -kMarkerOffset;
    marker.SetLocalPosition(StartPoint->LocalPosition() + Vec3{along, across, 0});
}

// Runs as a coroutine, so BattleStart returns while the toasts are still showing.
Routine BattleSystem::SetupBattle() {
    for (const char* text : kSetupToasts) {
        MessageFactory::CreateToast(text, Color::White(), UToastPosition::Center);
        co_await WaitSeconds(kSetupToastSeconds);
    }
    // Opening passives may have wiped out a side already.
    if (turnState == TurnState::NULL_ && !endCheck_) turnState = TurnState::START;
}

}  // namespace quorix
