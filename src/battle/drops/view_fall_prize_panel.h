#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/rules/fall_prize_info.h"
#include "engine/scene/component.h"

namespace quorix {

class Button;

/// Everything that has dropped since the battle screen was opened, counted by kind. Rebuilt at each showing.
class ViewFallPrizePanel : public Component {
public:
    /// Drops by a key, in the order in which the keys first dropped.
    template <class Key>
    using Groups = std::vector<std::pair<Key, std::vector<FallPrizeInfo>>>;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow() override;

    void InitData();
    void HideAllItems() const;
    void ShowFallPrize() const;
    void InstantiateItem(const FallPrizeInfo& prizeInfo, int num, bool newIs) const;
    void InstantiateMonSterCard(const FallPrizeInfo& prizeInfo, int num, bool newIs) const;
    void InstantiateEgg(const FallPrizeInfo& prizeInfo, int num) const;
    /// No tile for no gold.
    void InstantiateGold(int goldNum) const;
    void AddOnClickEvents();
    void ResumeGame();

private:
    Handle<Button> backBtn;
    Handle<GameObject> prizeParent;
    Handle<GameObject> goldParent;
    /// Shown while there is neither a card nor an egg.
    Handle<GameObject> emptyNote_;
    std::string fallGoldPrefabName;

    /// By monster kind.
    Groups<int> fallCardPrizeDic;
    /// By rarity.
    Groups<std::string> fallEggPrizeDic;
    int fallGoldNum = 0;
};

}  // namespace quorix
