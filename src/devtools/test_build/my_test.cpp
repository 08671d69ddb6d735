/*
 * Checks the design data and reports through the log, with each check started by name. One hatches
 * a large sample of eggs to show how rarities fall, one prints the skill records listed at
 * creation, and one looks for skills whose icon sprite is absent.
 */
#include "devtools/test_build/my_test.h"

#include <algorithm>
#include <map>

#include "data/design/static_data_root.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/text.h"
#include "engine/scene/fields.h"
#include "framework/const_data.h"
#include "framework/resources/save_load_sprites.h"
#include "framework/serialization/assets_path.h"

namespace quorix {
namespace {

constexpr int kSampleEggs = 10000;
/// Long enough for the sprite tables to be filled.
constexpr float kIconWaitSeconds = 3;

}  // namespace

QUORIX_COMPONENT(MyTest);

void MyTest::Bind(Fields& fields) {
    // The argument must be a number; `value` throws otherwise.
    fields.Method("TestDebug", [this](const std::string& eggId) { TestDebug(TryParseInt(eggId).value()); });
    fields.Method("TestDebug3", [this] { TestDebug3(); });
    fields.Method("FindCarsLackSpellIconName", [this] { StartCoroutine(FindCarsLackSpellIconName()); });
}

void MyTest::OnCreate() {
    if (!ConstData::IsTest) SetEnabled(false);
    assets = Resources::List(AssetsPath::ResPath::SKILL_BASE_DATA, JsonSerializaed::extension);
}

void MyTest::TestDebug(int eggId) const {
    const EggBaseInfo* kind = StaticDataRoot::Instance().GetEggBaseData().GetInfoById(eggId);
    // An unknown egg id ends here without a log line.
    if (!kind) return;
    std::map<std::string, int> counts;
    for (int i = 0; i < kSampleEggs; ++i) {
        // Each round hatches a fresh egg. One that yields no card is not counted, so the totals
        // can add up to less than the sample size.
        if (const CardPtr card = GetMonsterByEgg(UserEggInfo(*kind))) ++counts[card->BaseInfo()->rare];
    }
    // Indexing the map gives 0 for a rarity that never came up.
    Log::Info("掉落统计 : N = {}, R = {}, SR = {}, SSR = {} ", counts["N"], counts["R"], counts["SR"],
              counts["SSR"]);
}

void MyTest::TestDebug3() const {
    // Keeps what follows the last slash, so "a/b/c" is logged as "c".
    for (const std::string& path : assets) Log::Info("{}", Split(path, '/').back());
}

CardPtr MyTest::GetMonsterByEgg(const UserEggInfo& openEggInfo) {
    Log::Info("Get MonsterCard ID: {}", openEggInfo.cardId);
    return openEggInfo.Hatch();
}

Routine MyTest::FindCarsLackSpellIconName() {
    co_await WaitSeconds(kIconWaitSeconds);
    for (int id = 1; id < ConstData::cardMaxCount; ++id) {
        const MonsterBaseInfo* kind = MonsterKind(id);
        if (!kind) continue;
        const std::array skills{kind->skill1, kind->skill2, kind->skill3};
        for (const int skill : skills) {
            const std::string name = std::to_string(skill);
            // Kinds can share a skill, and the list outlives the run, so the check keeps each name
            // single even when the search is repeated.
            if (std::ranges::count(allSpellIconName, name) == 0) allSpellIconName.push_back(name);
        }
    }
    for (const std::string& name : allSpellIconName) {
        // Icons are looked up by the skill id as text: skill 12 needs a sprite called "12".
        if (!SaveLoadSprites::allSpellIconSprites.contains(name)) Log::Info("缺少的技能图标名称：{}", name);
    }
}

}  // namespace quorix
