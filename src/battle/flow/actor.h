#pragma once

#include <array>

#include "battle/battle_types.h"
#include "engine/scene/component.h"

namespace quorix {

class Image;
class Text;
class UserInfo;

/// The units of one side, in slot order.
struct Hand {
    Units GetAliveCards() const;
    Units GetDieCards() const;
    /// No unit of the side lives.
    bool IsAce() const;

    Units AllCards;
};

/// One side of the battle: its units, and the mana that they share.
class Actor : public Component {
public:
    static constexpr int kOrbCount = 10;

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    /// Readies the side for a new battle.
    void Init();
    using Component::OnUpdate;
    /// Refills the mana. The battle calls it, and only while the gauges run.
    void OnUpdate(float seconds);

    int Mp() const { return mp; }
    void SetMp(int value);
    /// Redraws the orbs. The last one shows the point that is refilling.
    void UpdateCharge();
    void InitChargetArray();

    int UID = 0;
    OwnerType type = OwnerType::Player;
    int MaxMp = kOrbCount;
    /// Seconds for one point.
    float mpTime = 3;
    Hand hand;
    /// Has the orbs under its child "ManaBoard".
    Handle<GameObject> Board;
    const UserInfo* userInfo = nullptr;
    /// Optional: the mana as a number.
    Handle<Text> ChargeText;

private:
    int mp = 0;
    float mpTimer = 0;
    bool isCoolDown = false;
    std::array<Handle<Image>, kOrbCount> chargeArray;
    Handle<Image> curIcon;
};

}  // namespace quorix
