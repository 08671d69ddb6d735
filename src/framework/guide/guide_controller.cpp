/*
 * Ties together the mask image, its two materials and the two hole shapes on the same object. A
 * call to Guide records the target, puts the matching material on the mask and then hands the
 * geometry to the chosen shape.
 */
#include "framework/guide/guide_controller.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/material.h"

namespace quorix {

QUORIX_COMPONENT(GuideController);

void GuideController::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, rectMat, circleMat);
}

void GuideController::OnCreate() {
    mask = Owner()->GetComponent<Image>();
    if (!mask) throw std::logic_error("mask 初始化失败!");
    if (!rectMat || !circleMat) throw std::logic_error("材质未赋值!");
    circleGuide = Owner()->GetComponent<CircleGuide>();
    rectGuide = Owner()->GetComponent<RectGuide>();
}

void GuideController::Guide(GameObject* shown, GuideType type) {
    target = shown;
    guideType = type;
    mask->SetMaterial(type == GuideType::Circle ? circleMat : rectMat);
}

void GuideController::Guide(const GameObject& canvas, GameObject* shown, GuideType type,
                            TranslateType translateType, float time) {
    // Must come first: the shape fetches the mask's current material and writes the hole into it,
    // so the other order would change the material being replaced.
    Guide(shown, type);
    Shape().Guide(canvas, shown, translateType, time);
}

void GuideController::Guide(const GameObject& canvas, GameObject* shown, GuideType type, float scale,
                            float time, TranslateType translateType, float moveTime) {
    Guide(shown, type);
    Shape().Guide(canvas, shown, scale, time, translateType, moveTime);
}

bool GuideController::AcceptsHit(Vec2 point) const {
    // The mask takes presses outside the target's rectangle and leaves those inside to what lies
    // beneath. Without a target it takes none. The rectangle decides for the circle too.
    return target && !target->LocalRect().Contains(target->InverseTransformPoint({point, 0}));
}

GuideBase& GuideController::Shape() const {
    if (guideType == GuideType::Circle) return *circleGuide;
    return *rectGuide;
}

}  // namespace quorix
