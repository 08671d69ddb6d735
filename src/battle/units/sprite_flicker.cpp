/*
 * Blinks an image for a set time: `SetInvincible` starts the clock, `OnUpdate` advances it and
 * picks the look, and the derived classes say what the two looks are.
 */
#include "battle/units/sprite_flicker.h"

#include <cmath>

#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"

namespace quorix {
namespace {
constexpr float kBeatSeconds = 0.3f;
}

QUORIX_COMPONENT(SpriteFlicker);
QUORIX_COMPONENT(SpriteMask);

void Blink::SetInvincible(bool on) {
    isInvincible = on;
    timeSpentInvincible = 0;
}

void Blink::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, flickerTime);
}

void Blink::OnStart() {
    image = Owner()->GetComponent<Image>();
}

void Blink::OnUpdate() {
    if (!isInvincible) return;
    timeSpentInvincible += Time::Delta();
    if (timeSpentInvincible < flickerTime) {
        // With `SpriteFlicker`'s 0.5 seconds the image is hidden until 0.15, shown until 0.3,
        // hidden until 0.45 and then shown.
        ShowBeat(std::fmod(timeSpentInvincible, kBeatSeconds) > kBeatSeconds / 2);
    } else {
        // Time can run out in either half, and `SetInvincible` does not touch the look.
        Restore();
        SetInvincible(false);
    }
}

void SpriteFlicker::ShowBeat(bool secondHalf) {
    image->SetEnabled(secondHalf);
}

void SpriteMask::Bind(Fields& fields) {
    Blink::Bind(fields);
    QUORIX_FIELDS(fields, mColor);
}

void SpriteMask::OnStart() {
    Blink::OnStart();
    // The colour is read once, so one set later is lost at the next blink.
    ownColor_ = image->GetColor();
}

void SpriteMask::ShowBeat(bool secondHalf) {
    image->SetColor(secondHalf ? mColor : ownColor_);
}

}  // namespace quorix
