#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/tween.h"

namespace quorix {

/// What one object looks like in one state of the `Animator` beside it. A state may have several.
class Pose : public Component {
public:
    void Bind(Fields& fields) override;

private:
    friend class Animator;

    /// Gives the function that takes the target from how it is now (0) to this pose (1).
    std::function<void(float)> Approach() const;

    std::string state_;
    /// The animator's own object when not set.
    Handle<GameObject> target_;
    std::optional<Vec2> moveTo_;
    std::optional<Vec2> scaleTo_;
    std::optional<float> turnTo_;
    /// Of the target's `CanvasGroup`, or else of its graphic.
    std::optional<float> fadeTo_;
    /// A target is activated as the pose begins, and deactivated when it is reached.
    std::optional<bool> visible_;
    float seconds_ = 0;
    float delay_ = 0;
    Ease ease_ = Ease::OutQuad;
};

/// Moves objects between the named states that the `Pose` components on its object describe, in real time.
class Animator : public Component {
public:
    /// Leaves the running state where it stands. Throws for a state that has no pose.
    void Play(std::string_view state);
    const std::string& State() const { return state_; }

    void Bind(Fields& fields) override;
    void OnShow() override;

private:
    /// The state played at each showing, if any.
    std::string initial_;
    std::string state_;
    std::vector<Tween> running_;
};

}  // namespace quorix
