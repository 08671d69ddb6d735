#pragma once

#include <map>
#include <string_view>

#include "battle/battle_types.h"
#include "engine/scene/component.h"

namespace quorix {

class BuffCool;
class Layout;

/// The buffs that one unit carries, dead or alive, and their icons.
class MonsterBuffManager : public Component {
public:
    void Bind(Fields& fields) override;

    void OnInit(MonsterCard& card);
    using Component::OnUpdate;
    /// Ticks every buff, newest first, and removes those that are finished. The battle calls it.
    void OnUpdate(float delayTime);

    /// On a dead unit the buff lasts one tick, which is how a revival works.
    void AddBuff(const BuffPtr& buff);
    /// Deploys its follow-up buffs, then withdraws its effects.
    void RemoveBuff(BuffPtr buff);
    void RemoveBuff(std::string_view buffId) { RemoveBuff(GetBuff(buffId)); }
    /// Finished or not; null when the unit has none of that kind.
    BuffPtr GetBuff(std::string_view buffId) const;
    /// 0 when the unit has none of that kind.
    int LayersOf(std::string_view buffId) const;
    bool HasBeState(AllEnum::MonsterStateType type) const;
    /// Finishes every buff.
    void Release() const;

    void CreateBuffCool(const BuffPtr& buff);
    void RemoveBuffCool(const Buff& buff);
    /// Refreshes the layer counts on the icons.
    void UpdateLayer() const;
    /// Takes the icons away and leaves the buffs.
    void ClearAllBuffs();

    const quorix::Layout* ItemPrefab = nullptr;
    /// The row of icons.
    Handle<GameObject> Layout;
    /// In order of arrival.
    std::vector<BuffPtr> buffs;

private:
    MonsterCard* monsterCard = nullptr;
    std::map<const Buff*, Handle<BuffCool>> buffCoolDic;
};

}  // namespace quorix
