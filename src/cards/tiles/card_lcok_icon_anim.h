#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quorix {

class Image;
struct Sprite;

/// Plays the frames of a padlock whenever it is shown, and then sets the lock mark that it stood in for.
class CardLcokIconAnim : public Component {
public:
    void Bind(Fields& fields) override;
    void OnShow() override;

    void MyInit();
    void UpdateSprite();

    /// At least one.
    std::vector<const Sprite*> allSprites;
    float updateTimeDistance = 0.1f;
    /// Without it the object hides itself after the last frame.
    bool loopIs = true;
    /// Whether the mark shows afterwards.
    bool lockIs = true;
    Handle<GameObject> lockIcon;
    /// By default the image on the same object.
    Handle<Image> selfImage;
    int curSpriteIndex = 0;

private:
    Routine Play();
};

}  // namespace quorix
