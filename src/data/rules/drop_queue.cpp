/*
 * Queues the drop effects as closures in fallPrizeAnimEvents. An effect's object is taken from the
 * pool and filled when its closure runs, not when it is queued, so waiting effects hold no pooled
 * object.
 */
#include "data/rules/game_data.h"
#include "data/views/drop_effects.h"
#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "framework/my_tool.h"
#include "framework/panels/dialog_root_manager.h"

namespace quorix {
namespace {

template <class Effect>
Effect* TakeEffect(const char* objName) {
    GameObject* layer = DialogRootManager::Instance().GetuIParentTrans(DialogRootManager::kDropEffectLayer);
    return MyTool::TakeFromPool(objName, layer)->GetComponent<Effect>();
}

}  // namespace

void GameData::PlayNumberAnim(int goldNum, bool addIs) {
    fallPrizeAnimEvents.emplace_back([goldNum, addIs] {
        TakeEffect<NumberAnim>(GameObjName::numberAnim)->SettingInitInfo(goldNum, addIs);
    });
}

void GameData::PlayNumberAnim(const std::string& goldNumInfo, bool addIs) {
    // Text that is not a number queues nothing.
    if (const std::optional<int> goldNum = TryParseInt(goldNumInfo)) PlayNumberAnim(*goldNum, addIs);
}

void GameData::PlayEggAnim(const EggBaseInfo* baseInfo) {
    // The closure keeps the bare pointer, so the egg kind must outlive the queue.
    fallPrizeAnimEvents.emplace_back(
        [baseInfo] { TakeEffect<EggAnim>(GameObjName::eggAnim)->SettingInitInfo(baseInfo); });
}

void GameData::PlayMonsterCardAnim(CardPtr monsterInfo) {
    // Shares ownership, so the card lives as long as its queued effect; it must not be null, as it
    // is dereferenced then.
    fallPrizeAnimEvents.emplace_back([card = std::move(monsterInfo)] {
        TakeEffect<MonsterCardAnim>(GameObjName::monsterCardAnim)->SettingInitInfo(*card);
    });
}

}  // namespace quorix
