/// The starter gift: it fills the nests with eggs, which its button opens ripe or not.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "net/client/signals.h"

namespace quorix {

class Button;
class Image;
struct Sprite;

class BigGiftBagPanel : public Component, public BigGiftBagSignals {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    void AddOnClickEvents();
    void ShowBigBag();
    /// Rolls the kind of one egg.
    static int GetEggID();

    /// What pops in.
    Handle<GameObject> kuangObj;
    std::vector<Handle<Image>> allEggIcons;
    /// In the order of the egg kinds.
    std::vector<const Sprite*> allEggSprites;
    Handle<Button> getBtn;
};

}  // namespace quorix
