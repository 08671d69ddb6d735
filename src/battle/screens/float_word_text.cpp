/*
 * Moves a number for a short time and then returns its object to the pool. SetInfo starts each
 * use: it sets Timer and chooses by damage type between a fading, tweened rise and a toss through
 * the physics body. It is needed on every reuse, because a Timer that has run out sends the object
 * straight back.
 */
#include "battle/screens/float_word_text.h"

#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/physics.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/ui/text.h"
#include "framework/resources/pool_mgr.h"

namespace quorix {
namespace {

constexpr float kRise = 20;
constexpr float kFaintestCure = 0.5f;
constexpr int kLeastTilt = 20;
constexpr int kMostTilt = 40;

/// Upwards, of length 1, tilted to one side.
Vec2 RandomToss() {
    RandomStream& random = Random::Looks();
    const int side = random.Range(0, 2) == 1 ? -1 : 1;
    // Both bounds carry the sign, so a side of -1 asks for a tilt between -20 and -40 degrees.
    const int degrees = random.Range(side * kLeastTilt, side * kMostTilt);
    return FromEuler({0, 0, degrees}) * Vec3{0, 1, 0};
}

}  // namespace

QUORIX_COMPONENT(FloatWordText);

void FloatWordText::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, animTime, txt);
}

void FloatWordText::OnCreate() {
    if (!txt) txt = Owner()->GetComponentInChildren<Text>();
    rig = Owner()->GetComponent<Body2D>();
}

void FloatWordText::SetInfo(const std::string& content, AllEnum::DamageType kind) {
    type = kind;
    txt->SetText(content);
    Timer = animTime;
    if (type == AllEnum::DamageType::Cure) {
        // A rise left over from an earlier use of this pooled object would compete with the new
        // one.
        Tweens::Kill(Owner());
        Tweens::LocalMoveY(Owner(), Owner()->LocalPosition().y + kRise, Timer);
        // With the default animTime of 0.5 the alpha starts at 1 and sinks to 0.5 as Timer reaches
        // 0.
        txt->SetAlpha(Timer + kFaintestCure);
    } else {
        rig->velocity = RandomToss();
    }
}

void FloatWordText::OnUpdate() {
    Timer -= Time::Delta();
    if (type == AllEnum::DamageType::Cure) txt->SetAlpha(Timer + kFaintestCure);
    if (Timer <= 0) PoolMgr::Instance().ReuseGameObject(Owner());
}

}  // namespace quorix
