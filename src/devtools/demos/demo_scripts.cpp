// The glue of the demo scenes: it gives their buttons something to call and shows what the samples do.
// Layouts are its only users, so it has no header.

#include "devtools/samples/battle_fsm.h"
#include "devtools/samples/npc_control.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/scene/fields.h"
#include "engine/scene/physics.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/ui/text.h"
#include "framework/camera/close_up_view.h"
#include "framework/camera/framing.h"
#include "framework/guide/guide_controller.h"

namespace quorix {
namespace {

constexpr float kMoveSeconds = 1;

/// Plain operations on its own object.
class DemoActions : public Component {
    void Bind(Fields& fields) override {
        fields.Method("Log", [](const std::string& text) { Log::Info("{}", text); });
        fields.Method("Flip", [this] { Owner()->SetActive(!Owner()->IsActiveSelf()); });
        // "x y z".
        fields.Method("MoveTo", [this](const std::string& point) {
            Vec3 goal;
            ParseField(ReplaceAll(point, " ", ","), FieldContext{}, goal);
            Tweens::Move(Owner(), goal, kMoveSeconds);
        });
    }
};

/// Counts its updates on a label, and logs its coming and going.
class CountingState : public IBattleState {
public:
    CountingState(const std::string& name, Text* label) : IBattleState(name), label_(label) {}

private:
    void StateStart() override { Log::Info("{} StateStart", StateName()); }
    void StateUpdate() override {
        label_->SetText(fmt::format("{} StateUpdate × {}", StateName(), ++updates_));
    }
    void StateEnd() override { Log::Info("{} StateEnd", StateName()); }

    Handle<Text> label_;
    int updates_ = 0;
};

class StateSwitchDemo : public Component {
    void Bind(Fields& fields) override {
        QUORIX_FIELDS(fields, machine_, label_);
        fields.Method("Enter", [this](const std::string& name) {
            machine_->SetTransition(name.empty() ? nullptr : std::make_shared<CountingState>(name, label_));
        });
    }

    Handle<KStateDemo> machine_;
    Handle<Text> label_;
};

class NpcStateLabel : public Component {
    void Bind(Fields& fields) override { QUORIX_FIELDS(fields, npc_); }
    void OnUpdate() override {
        Owner()->GetComponent<Text>()->SetText(std::string(EnumUtils::GetName(npc_->fsm.CurrentStateID())));
    }

    Handle<NpcControl> npc_;
};

/// Throws its object upwards at each showing, so that pooled cubes do not hide one another.
class Toss : public Component {
    void OnShow() override {
        Owner()->GetComponent<Body2D>()->velocity = {Random::Looks().Between(-1.5f, 1.5f),
                                                     Random::Looks().Between(3, 4.5f)};
    }
};

class CameraDemo : public Component {
    void Bind(Fields& fields) override {
        QUORIX_FIELDS(fields, closeUp_, follow_, first_, second_);
        fields.Method("CloseUp", [this] {
            follow_->StopFollow();
            closeUp_->Play(first_);
        });
        fields.Method("Follow", [this] {
            closeUp_->Stop();
            follow_->StartFollow(*first_, *second_);
        });
        fields.Method("Return", [this] {
            follow_->StopFollow();
            closeUp_->MoveToOrign(kMoveSeconds);
        });
    }

    Handle<CloseUpView> closeUp_;
    Handle<FollowTarget> follow_;
    Handle<GameObject> first_;
    Handle<GameObject> second_;
};

/// Takes the spotlight from target to target, in a circle and a rectangle by turns, and then off.
class SpotlightDemo : public Component {
    void Bind(Fields& fields) override {
        QUORIX_FIELDS(fields, spotlight_, targets_);
        fields.Method("Next", [this] { Next(); });
    }
    void Next() {
        constexpr float kStartScale = 2.5f;
        constexpr float kSeconds = 0.4f;
        GameObject* target = step_ < targets_.size() ? targets_[step_].Get() : nullptr;
        spotlight_->Owner()->SetActive(target != nullptr);
        spotlight_->Guide(*spotlight_->Owner(), target, step_ % 2 == 0 ? GuideType::Circle : GuideType::Rect,
                          kStartScale, kSeconds, TranslateType::Slow, kSeconds);
        step_ = target ? step_ + 1 : 0;
    }

    Handle<GuideController> spotlight_;
    std::vector<Handle<GameObject>> targets_;
    size_t step_ = 0;
};

class Stopwatch : public Component {
    void OnUpdate() override {
        Owner()->GetComponent<Text>()->SetText(fmt::format("{:.1f} s", seconds_ += Time::Delta()));
    }

    float seconds_ = 0;
};

/// Videos are loaded and shown only on a phone, so the ad demo poses as one.
class PoseAsPhone : public Component {
    class Phone : public DesktopDevice {
        PlatformKind Platform() override { return PlatformKind::Android; }
    };

    void OnCreate() override { Device::Install<Phone>(); }
    void OnDestroy() override { Device::InstallDefault(); }
};

QUORIX_COMPONENT(DemoActions);
QUORIX_COMPONENT(StateSwitchDemo);
QUORIX_COMPONENT(NpcStateLabel);
QUORIX_COMPONENT(Toss);
QUORIX_COMPONENT(CameraDemo);
QUORIX_COMPONENT(SpotlightDemo);
QUORIX_COMPONENT(Stopwatch);
QUORIX_COMPONENT(PoseAsPhone);

}  // namespace
}  // namespace quorix
