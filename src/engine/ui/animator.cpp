/*
 * Plays named states by turning each matching `Pose` into a function of time and handing it to a
 * tween. `Play` finds the poses, stops the tweens of the previous state and only then lets each
 * pose read its start values, so a new state continues from wherever the old one was stopped.
 */
#include "engine/ui/animator.h"

#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/optional_field.h"

namespace quorix {

QUORIX_COMPONENT(Pose);
QUORIX_COMPONENT(Animator);
QUORIX_ENUM_NAMES(Ease, Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack)

namespace {

float AlphaOf(const GameObject& object) {
    if (const auto* group = object.GetComponent<CanvasGroup>()) return group->Alpha();
    const auto* graphic = object.GetComponent<Graphic>();
    return graphic ? graphic->Alpha() : 1;
}

void SetAlphaOf(const GameObject& object, float alpha) {
    if (auto* group = object.GetComponent<CanvasGroup>()) {
        group->SetAlpha(alpha);
    } else if (auto* graphic = object.GetComponent<Graphic>()) {
        // Back eases run past their ends, so the blended alpha can leave the range from 0 to 1.
        graphic->SetAlpha(Clamp01(alpha));
    }
}

}  // namespace

void Pose::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, state_, target_, moveTo_, scaleTo_, turnTo_, fadeTo_, visible_, seconds_, delay_,
                  ease_);
}

// Reads the start values now, not when the tween first advances, so a delayed pose still starts
// from what was there at the call. The result uses this pose's fields later and must not outlive
// it; `Play` makes the pose the owner of the tween for that.
std::function<void(float)> Pose::Approach() const {
    const Handle<GameObject> target = target_ ? target_.Get() : Owner();
    const Vec2 position = target->AnchoredPosition();
    const Vec2 scale = target->LocalScale();
    const float angle = ToEuler(target->LocalRotation()).z;
    const float alpha = AlphaOf(*target);
    return [=, this](float time) {
        if (!target) return;
        const float t = time < 1 ? Eased(ease_, time) : 1;
        if (moveTo_) target->SetAnchoredPosition(Lerp(position, *moveTo_, t));
        if (scaleTo_) target->SetLocalScale({Lerp(scale, *scaleTo_, t), 1});
        if (turnTo_) target->SetLocalRotation(FromEuler({0, 0, Lerp(angle, *turnTo_, t)}));
        if (fadeTo_) SetAlphaOf(*target, Lerp(alpha, *fadeTo_, t));
        // Showing happens from the first call on, hiding only at the end, so that a fade-out stays
        // visible while it runs.
        if (visible_ && (*visible_ || time >= 1)) target->SetActive(*visible_);
    };
}

void Animator::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, initial_);
    fields.Method("Play", Fields::Handler([this](const std::string& state) { Play(state); }));
}

void Animator::OnShow() {
    if (!initial_.empty()) Play(initial_);
}

void Animator::Play(std::string_view state) {
    std::vector<const Pose*> poses;
    for (const auto& component : Owner()->Components()) {
        const auto* pose = dynamic_cast<const Pose*>(component.get());
        if (pose && pose->state_ == state) poses.push_back(pose);
    }
    // Thrown before anything changes, so the running state carries on.
    if (poses.empty())
        throw std::invalid_argument(fmt::format("{} has no state \"{}\"", Owner()->Path(), state));

    state_ = state;
    for (const Tween& tween : std::exchange(running_, {})) tween.Kill();
    for (const Pose* pose : poses) {
        const auto approach = pose->Approach();
        // An instant pose is applied within the call, without waiting for a frame.
        if (pose->seconds_ <= 0 && pose->delay_ <= 0) {
            approach(1);
        } else {
            const Tween tween = Tweens::Run(pose, pose->seconds_, approach);
            // The tween itself stays linear because `Approach` already applies the pose's ease;
            // otherwise it would be eased twice.
            running_.push_back(tween.SetEase(Ease::Linear).SetDelay(pose->delay_).SetRealTime());
        }
    }
}

}  // namespace quorix
