#include "framework/guide/guide_shapes.h"

#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/material.h"

namespace quorix {
namespace {

constexpr float kBeyondAnyScreen = 2000;

/// Moves a timer from 0 towards 1; false once it is there.
bool Advance(float& timer, float seconds) {
    timer = seconds > 0 ? Clamp01(timer + Time::Delta() / seconds) : 1;
    return timer < 1;
}

}  // namespace

QUORIX_COMPONENT(CircleGuide);
QUORIX_COMPONENT(RectGuide);

void GuideBase::Guide(const GameObject& canvas, GameObject* shown, TranslateType translateType, float time) {
    material = Owner()->GetComponent<Image>()->GetMaterial();
    target = shown;
    isScaling = isMoving = false;
    if (!target) {
        constexpr float kFar = kBeyondAnyScreen;
        center = {};
        targetCorners = {Vec2{-kFar, -kFar}, {-kFar, kFar}, {kFar, kFar}, {kFar, -kFar}};
        return ShowSize(1);
    }

    const auto corners = target->WorldCorners();
    for (size_t i = 0; i < corners.size(); ++i) targetCorners[i] = WorldToScreenPoint(canvas, corners[i]);
    center = {targetCorners[0] + HalfSize(), center.z};
    ShowSize(1);
    if (translateType == TranslateType::Direct) return material->SetVector("_Center", {center, 0});
    startCenter = Center();
    centerTimer = 0;
    centerTime = time;
    isMoving = true;
}

void GuideBase::Guide(const GameObject& canvas, GameObject* shown, float scale, float time,
                      TranslateType translateType, float moveTime) {
    Guide(canvas, shown, translateType, moveTime);
    startScale_ = scale;
    scaleTimer = 0;
    scaleTime = time;
    isScaling = true;
    ShowSize(scale);
}

void GuideBase::OnUpdate() {
    if (isScaling) {
        isScaling = Advance(scaleTimer, scaleTime);
        ShowSize(Lerp(startScale_, 1.0f, scaleTimer));
    }
    if (isMoving) {
        isMoving = Advance(centerTimer, centerTime);
        material->SetVector("_Center", {isMoving ? Lerp(startCenter, center, centerTimer) : center, 0});
    }
}

Vec3 GuideBase::Center() const {
    return material ? Vec3(material->GetVector("_Center")) : Vec3{};
}

Vec2 GuideBase::WorldToScreenPoint(const GameObject& canvas, Vec3 world) {
    return canvas.InverseTransformPoint(world);
}

void CircleGuide::ShowSize(float scale) {
    material->SetFloat("_Slider", Length({HalfSize(), 0}) * scale);
}

void RectGuide::ShowSize(float scale) {
    material->SetFloat("_SliderX", HalfSize().x * scale);
    material->SetFloat("_SliderY", HalfSize().y * scale);
}

}  // namespace quorix
