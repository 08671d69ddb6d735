/*
 * Shows a text on a plate and lets one countdown, `fadeTimer`, move and fade both. The setters
 * only store their values and `OnShow` applies them, so they have to be called before the panel is
 * shown. Each update lowers the timer, and the panel switches itself off once it is below zero.
 */
#include "framework/messages/toast_panel.h"

#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace quorix {
namespace {

/// How much wider and higher than its text the plate is.
constexpr Vec2 kPlateMargin{88, 32};
/// The plate stays solid until its text is all but gone, so that the screen beneath never shows through the
/// words.
constexpr float kPlateFadeSeconds = 0.25f;
constexpr Color kDarkOutline = Color::Hex(0x2A1648);

// Weighs the channels by how bright they look: pure red gives 0.3 and counts as dark, pure green
// gives 0.59 and counts as light.
bool IsDark(Color color) {
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b < 0.5f;
}

}  // namespace

QUORIX_COMPONENT(ToastPanel);

void ToastPanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, txt, Top, Bottom, Center, plate_, darkPlate_, palePlate_);
}

void ToastPanel::OnShow() {
    if (const GameObject* marker = Marker()) txt->Owner()->SetPosition(marker->Position());
    ChooseContrast();
    txt->SetText(content);
    // Measured only after the style and the text are set, since both can change the bounds.
    plate_->Owner()->SetSize(txt->Typeset()->bounds.Size() + kPlateMargin);
    fadeTimer = kLifeSeconds;
    ShowProgress();
}

void ToastPanel::OnUpdate() {
    fadeTimer -= Time::RealDelta();
    GameObject* line = txt->Owner();
    // The step per update is 1 minus the seconds left: about -0.5 at first, 0 with one second left
    // and about 1 at the end.
    line->SetPosition(line->Position() + Vec3(0, 1 - fadeTimer, 0));
    ShowProgress();
    if (fadeTimer < 0) Owner()->SetActive(false);
}

GameObject* ToastPanel::Marker() const {
    switch (positionType) {
        case UToastPosition::Top: return Top;
        case UToastPosition::Bottom: return Bottom;
        case UToastPosition::Center: return Center;
    }
    return nullptr;
}

void ToastPanel::ChooseContrast() {
    const bool darkText = IsDark(color);
    plate_->SetSprite(darkText ? palePlate_ : darkPlate_);
    TextStyle style = txt->Style();
    style.outline = darkText ? Color::White() : kDarkOutline;
    txt->SetStyle(style);
}

void ToastPanel::ShowProgress() {
    // Of the 1.5 seconds the text is opaque for the first half second and fades over the last
    // whole one. With 0.25 left it is down to a quarter, and only then does the plate begin to
    // fade.
    const float opacity = Clamp01(fadeTimer);
    txt->SetColor(color.WithAlpha(opacity));
    plate_->SetAlpha(Clamp01(fadeTimer / kPlateFadeSeconds));
    plate_->Owner()->SetPosition(txt->Owner()->Position());
}

}  // namespace quorix
