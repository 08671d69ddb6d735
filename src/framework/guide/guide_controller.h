#pragma once

#include "engine/ui/canvas_element.h"
#include "framework/guide/guide_shapes.h"

namespace quorix {

class Image;

/// A spotlight: darkens the screen but for a hole over one object, and lets presses through only there.
/// `Parts/Spotlight` is a ready one.
class GuideController : public Component, public HitFilter {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    /// Chooses the target and the shape without moving the hole.
    void Guide(GameObject* shown, GuideType type);
    void Guide(const GameObject& canvas, GameObject* shown, GuideType type, TranslateType translateType,
               float time);
    void Guide(const GameObject& canvas, GameObject* shown, GuideType type, float scale, float time,
               TranslateType translateType, float moveTime);

    Vec3 Center() const { return Shape().Center(); }
    bool CanNext() const { return Shape().CanNext(); }
    bool AcceptsHit(Vec2 point) const override;

    Handle<Material> rectMat;
    Handle<Material> circleMat;

private:
    GuideBase& Shape() const;

    Handle<CircleGuide> circleGuide;
    Handle<RectGuide> rectGuide;
    Handle<Image> mask;
    Handle<GameObject> target;
    GuideType guideType = GuideType::Rect;
};

}  // namespace quorix
