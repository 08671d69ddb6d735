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
                       TranslateType translateType, float moveTime) = 0;
    void OnUpdate() override;

    Vec3 Center() const;
    /// Neither sliding nor closing in.
    bool CanNext() const { return !isScaling && !isMoving; }
    static Vec2 WorldToScreenPoint(const GameObject& canvas, Vec3 world);

protected:
    Vec2 HalfSize() const { return (targetCorners[2] - targetCorners[0]) / 2.0f; }
    void StartScaling(float time);
    /// One of the hole's measures on its way from `start` to `goal`.
    float Scaled(float start, float goal) const { return isScaling ? Lerp(start, goal, scaleTimer) : goal; }

    Handle<Material> material;
    bool isScaling = false;

private:
    Vec3 center;
    Handle<GameObject> target;
    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> targetCorners;
    float scaleTimer = 0;
    float scaleTime = 0;
    Vec3 startCenter;
    float centerTimer = 0;
    float centerTime = 0;
    bool isMoving = false;
};

/// The circle through the target's corners.
class CircleGuide : public GuideBase {
public:
    void Guide(const GameObject& canvas, GameObject* shown, TranslateType translateType, float time) override;
    void Guide(const GameObject& canvas, GameObject* shown, float scale, float time,
               TranslateType translateType, float moveTime) override;
    void OnUpdate() override;

private:
    /// The radius, and the one from which it closes in.
    float r = 0;
    float scaleR = 0;
};

class RectGuide : public GuideBase {
public:
    void Guide(const GameObject& canvas, GameObject* shown, TranslateType translateType, float time) override;
    void Guide(const GameObject& canvas, GameObject* shown, float scale, float time,
               TranslateType translateType, float moveTime) override;
    void OnUpdate() override;

private:
    void ShowHalfSize(float halfWidth, float halfHeight);

    /// Half sizes, and those from which it closes in.
    float width = 0;
    float height = 0;
    float scaleWidth = 0;
    float scaleHeight = 0;
};

}  // namespace quorix
