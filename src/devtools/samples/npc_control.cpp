/*
 * Moves a character around a loop of waypoints and sends it after the player once a ray ahead of
 * it meets them. In each fixed update `Reason` may request a transition, then `Act` does the
 * moving. Both states steer through one helper that writes the rotation and the `Body` velocity.
 */
#include "devtools/samples/npc_control.h"

#include "engine/scene/fields.h"
#include "engine/scene/physics.h"
#include "engine/scene/time.h"
#include "framework/resources/object_names.h"

namespace quorix {
namespace {

constexpr float kSightRange = 15;
constexpr float kLostRange = 30;
constexpr float kWaypointRadius = 1;
constexpr float kTurnRate = 5;
constexpr float kSpeed = 10;

// Velocity takes the new direction at once, while the facing closes only part of the gap: a 0.02 s
// step gives 5 * 0.02 = 0.1 of the way. Keeping just the yaw stops a height difference from
// tipping the body.
void Steer(GameObject& npc, Vec3 direction) {
    const Quat turned = Lerp(npc.Rotation(), LookRotation(direction), kTurnRate * Time::Delta());
    npc.SetRotation(FromEuler({0, ToEuler(turned).y, 0}));
    npc.GetComponent<Body>()->velocity = Normalized(direction) * kSpeed;
}

}  // namespace

QUORIX_COMPONENT(NpcControl);

FollowPathState::FollowPathState(GameObject* seen, GameObject* body, std::vector<Handle<GameObject>> path)
    : FSMState(StateID::FollowingPath), waypoints(std::move(path)), player(seen), npc(body) {}

void FollowPathState::Reason() {
    const auto hit = Raycast(npc->Position(), npc->Forward(), kSightRange);
    if (hit && hit->object->Tag() == Tags::Player)
        npc->GetComponent<NpcControl>()->SetTransition(Transition::SawPlayer);
}

void FollowPathState::Act() {
    // The path needs at least one waypoint: `at` throws on an empty one.
    const Vec3 direction = waypoints.at(currentWayPoint)->Position() - npc->Position();
    if (Length(direction) >= kWaypointRadius) return Steer(*npc, direction);
    // With three waypoints, index 2 moves on to (2 + 1) % 3 = 0, which closes the loop.
    currentWayPoint = (currentWayPoint + 1) % waypoints.size();
}

ChasePlayerState::ChasePlayerState(GameObject* seen, GameObject* body)
    : FSMState(StateID::ChasingPlayer), player(seen), npc(body) {}

void ChasePlayerState::Reason() {
    // Twice the sight range, so a player spotted at 15 is not lost again at 16.
    if (Length(player->Position() - npc->Position()) < kLostRange) return;
    npc->GetComponent<NpcControl>()->SetTransition(Transition::LostPlayer);
}

void ChasePlayerState::Act() {
    Steer(*npc, player->Position() - npc->Position());
}

void NpcControl::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, player, path);
}

void NpcControl::OnStart() {
    const auto follow = std::make_shared<FollowPathState>(player, Owner(), path);
    follow->AddTransition(Transition::SawPlayer, StateID::ChasingPlayer);
    const auto chase = std::make_shared<ChasePlayerState>(player, Owner());
    chase->AddTransition(Transition::LostPlayer, StateID::FollowingPath);
    fsm.AddState(follow);
    fsm.AddState(chase);
}

void NpcControl::OnFixedUpdate() {
    fsm.CurrentState()->Reason();
    // Looked up again because `Reason` may have switched the state.
    fsm.CurrentState()->Act();
}

}  // namespace quorix
