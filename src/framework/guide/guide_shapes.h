/// The holes of the spotlight. They only feed the parameters of the material on the image beside them.
#pragma once

#include <array>

#include "engine/scene/game_object.h"

namespace quorix {

class Material;

enum class GuideType { Rect, Circle };
/// Whether the hole jumps or slides to its next target.
enum class TranslateType { Direct, Slow };

class GuideBase : public Component {
public:
    /// Opens the hole over `shown`, or over the whole screen when that is null.
    virtual void Guide(const GameObject& canvas, GameObject* shown, TranslateType translateType, float time);
    /// The hole also starts `scale` times as large and closes in during `time`.
    virtual void Guide(const GameObject& canvas, GameObject* shown, float scale, float time,
                       TranslateType translateType, float moveTime);
    void OnUpdate() override;

    Vec3 Center() const;
    /// Neither sliding nor closing in.
    bool CanNext() const { return !isScaling && !isMoving; }
    static Vec2 WorldToScreenPoint(const GameObject& canvas, Vec3 world);

protected:
    /// Gives the hole this many times the size of its target.
    virtual void ShowSize(float scale) = 0;
    Vec2 HalfSize() const { return (targetCorners[2] - targetCorners[0]) / 2.0f; }

    Handle<Material> material;

private:
    Vec3 center;
    Handle<GameObject> target;
    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> targetCorners;
    float startScale_ = 1;
    float scaleTimer = 0;
    float scaleTime = 0;
    bool isScaling = false;
    Vec3 startCenter;
    float centerTimer = 0;
    float centerTime = 0;
    bool isMoving = false;
};

/// The circle through the target's corners.
class CircleGuide : public GuideBase {
    void ShowSize(float scale) override;
};

class RectGuide : public GuideBase {
    void ShowSize(float scale) override;
};

}  // namespace quorix
