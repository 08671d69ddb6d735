/// How a card looks on every screen. It sits on the root of the layout "Parts/CardFace".
#pragma once

#include <string_view>
#include <vector>

#include "data/player/user_monster_info.h"
#include "engine/scene/component.h"

namespace quorix {

class Image;

/// The marks are hidden until something shows them.
class CardFace : public Component {
public:
    void Bind(Fields& fields) override;

    /// Portrait and rarity; the marks stay as they are.
    void ShowKind(const MonsterBaseInfo& kind);
    /// ShowKind, the lock mark, and the NEW badge or else the level.
    void ShowCard(const UserMonsterInfo& card);

    /// A kind without a picture leaves the previous one.
    void ShowPortrait(const MonsterBaseInfo& kind) { ShowPortrait(kind.resPath); }
    void ShowPortrait(const std::string& resPath);
    void ShowRarity(std::string_view rare);
    /// Shows the badge on a new card and the level plate on any other; sets the digits in both cases.
    void ShowBadgeOrLevel(const UserMonsterInfo& card);
    /// Sets the digits, whether or not the plate is shown.
    void SetLevel(int level);
    void ShowNew(bool shown);
    void ShowLevel(bool shown);
    void ShowLock(bool shown);
    void ShowSelected(bool shown);
    void ShowCheck(bool shown);

    Handle<Image> selfImage;
    /// Objects named after the rarities.
    std::vector<Handle<GameObject>> Bgs, Flames, Rarity;
    Handle<GameObject> newIcon;
    /// The label, then one child for each digit.
    Handle<GameObject> lvObj;
    Handle<GameObject> lockIcon;
    /// The selection frame.
    Handle<GameObject> kuangAnim;
    Handle<GameObject> checkIcon;
};

}  // namespace quorix
