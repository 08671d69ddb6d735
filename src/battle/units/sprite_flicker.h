/// The two ways in which a card's picture blinks when it is hit.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace quorix {

class Image;

/// Alternates the image on its object between two looks for a while.
class Blink : public Component {
public:
    bool IsInvincible() const { return isInvincible; }
    /// Restarts the blink's time.
    void SetInvincible(bool on);
    void SetTrue() { SetInvincible(true); }

    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    float flickerTime;

protected:
    explicit Blink(float seconds) : flickerTime(seconds) {}
    virtual void ShowBeat(bool secondHalf) = 0;
    virtual void Restore() = 0;

    Handle<Image> image;

private:
    bool isInvincible = false;
    float timeSpentInvincible = 0;
};

/// Blinks by hiding the image.
class SpriteFlicker : public Blink {
public:
    SpriteFlicker() : Blink(0.5f) {}

private:
    void ShowBeat(bool secondHalf) override;
    void Restore() override { ShowBeat(true); }
};

/// Blinks by tinting the image.
class SpriteMask : public Blink {
public:
    SpriteMask() : Blink(1) {}

    void Bind(Fields& fields) override;
    void OnStart() override;

    Color mColor = Color::Black();

private:
    void ShowBeat(bool secondHalf) override;
    void Restore() override { ShowBeat(false); }

    Color ownColor_;
};

}  // namespace quorix
