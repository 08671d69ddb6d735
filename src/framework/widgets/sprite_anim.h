#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quorix {

class Image;
struct Sprite;

/// Shows its sprites one after the other, from the first at each showing.
class SpriteAnim : public Component {
public:
    void Bind(Fields& fields) override;
    void OnShow() override;
    void OnHide() override { CancelInvoke(); }

    void UpdateSprite();

    std::vector<const Sprite*> allSprites;
    /// 0 draws on `selfSprite` and always repeats. Any other value draws on `selfImage` and, unless `loopIs`,
    /// stops at the second sprite. Either is the object's own image when not set.
    int selfType = 0;
    float updateTimeDistance = 0.1f;
    bool loopIs = true;
    Handle<Image> selfSprite;
    Handle<Image> selfImage;

private:
    void ShowFrame();

    size_t curSpriteIndex = 0;
};

}  // namespace quorix
