/*
 * Computes where the spotlight's hole lies and animates it through material parameters. Guide
 * measures the target in the canvas's frame and sets the goal; OnUpdate then advances two
 * independent timers, one for sliding the centre and one for closing in the size. The base class
 * writes the centre, while the circle and the rectangle write their own measures. Guide has to run
 * before a shape has a material to write to.
 */
#include "framework/guide/guide_shapes.h"

#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/material.h"

namespace quorix {
namespace {

constexpr float kBeyondAnyScreen = 2000;

/// Moves a timer from 0 towards 1; false once it is there.
bool Advance(float& timer, float seconds) {
    // With 0.5 seconds and a frame of 0.1 the timer gains 0.2. A duration of zero finishes at once
    // and avoids the division.
    timer = seconds > 0 ? Clamp01(timer + Time::Delta() / seconds) : 1;
    return timer < 1;
}

}  // namespace

QUORIX_COMPONENT(CircleGuide);
QUORIX_COMPONENT(RectGuide);

void GuideBase::Guide(const GameObject& canvas, GameObject* shown, TranslateType translateType, float time) {
    // Fetched on every call, because the controller may have put another material on the image.
    material = Owner()->GetComponent<Image>()->GetMaterial();
    target = shown;
    if (!target) {
        constexpr float kFar = kBeyondAnyScreen;
        center = {};
        // These corners give a half size of 2000 each way, and so a circle of radius 2828.
        targetCorners = {Vec2{-kFar, -kFar}, {-kFar, kFar}, {kFar, kFar}, {kFar, -kFar}};
        return;
    }

    const auto corners = target->WorldCorners();
    for (size_t i = 0; i < corners.size(); ++i) targetCorners[i] = WorldToScreenPoint(canvas, corners[i]);
    // Corners at (100, 50) and (300, 150) give a half size of (100, 50) and a centre of (200,
    // 100).
    center = {targetCorners[0] + HalfSize(), center.z};
    if (translateType == TranslateType::Direct) return material->SetVector("_Center", {center, 0});
    // Read back from the material, so a slide that interrupts another starts where the hole is
    // drawn now.
    startCenter = Center();
    centerTimer = 0;
    centerTime = time;
    isMoving = true;
}

void GuideBase::StartScaling(float time) {
    scaleTimer = 0;
    scaleTime = time;
    isScaling = true;
}

void GuideBase::OnUpdate() {
    if (isScaling) isScaling = Advance(scaleTimer, scaleTime);
    if (isMoving) {
        isMoving = Advance(centerTimer, centerTime);
        // The timer has already advanced, so the last frame writes the exact goal.
        material->SetVector("_Center", {isMoving ? Lerp(startCenter, center, centerTimer) : center, 0});
    }
}

Vec3 GuideBase::Center() const {
    return material ? Vec3(material->GetVector("_Center")) : Vec3{};
}

Vec2 GuideBase::WorldToScreenPoint(const GameObject& canvas, Vec3 world) {
    return canvas.InverseTransformPoint(world);
}

void CircleGuide::Guide(const GameObject& canvas, GameObject* shown, TranslateType translateType,
                        float time) {
    GuideBase::Guide(canvas, shown, translateType, time);
    // Half the diagonal: a half size of (100, 50) gives about 111.8.
    r = Length({HalfSize(), 0});
    material->SetFloat("_Slider", r);
}

void CircleGuide::Guide(const GameObject& canvas, GameObject* shown, float scale, float time,
                        TranslateType translateType, float moveTime) {
    // Runs first because it sets `r`, the goal from which the starting radius is derived.
    // `moveTime` drives the slide and `time` the closing in.
    Guide(canvas, shown, translateType, moveTime);
    scaleR = r * scale;
    material->SetFloat("_Slider", scaleR);
    StartScaling(time);
}

void CircleGuide::OnUpdate() {
    // Remembered before the base update clears the flag; otherwise the final radius would not be
    // written on the frame that ends the scaling.
    const bool wasScaling = isScaling;
    GuideBase::OnUpdate();
    if (wasScaling) material->SetFloat("_Slider", Scaled(scaleR, r));
}

void RectGuide::Guide(const GameObject& canvas, GameObject* shown, TranslateType translateType, float time) {
    GuideBase::Guide(canvas, shown, translateType, time);
    width = HalfSize().x;
    height = HalfSize().y;
    ShowHalfSize(width, height);
}

void RectGuide::Guide(const GameObject& canvas, GameObject* shown, float scale, float time,
                      TranslateType translateType, float moveTime) {
    Guide(canvas, shown, translateType, moveTime);
    // One factor for both sides keeps the target's proportions while the hole closes in.
    scaleWidth = width * scale;
    scaleHeight = height * scale;
    StartScaling(time);
}

void RectGuide::OnUpdate() {
    const bool wasScaling = isScaling;
    GuideBase::OnUpdate();
    // As with the circle, the earlier flag lets the ending frame write the exact goal.
    if (wasScaling) ShowHalfSize(Scaled(scaleWidth, width), Scaled(scaleHeight, height));
}

void RectGuide::ShowHalfSize(float halfWidth, float halfHeight) {
    material->SetFloat("_SliderX", halfWidth);
    material->SetFloat("_SliderY", halfHeight);
}

}  // namespace quorix
