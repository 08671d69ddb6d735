/// A guard built on `FSMSystem`: it walks a path, chases the player on sight and gives up at a distance.
#pragma once

#include "devtools/samples/fsm_system.h"
#include "engine/scene/game_object.h"

namespace quorix {

class FollowPathState : public FSMState {
public:
    FollowPathState(GameObject* seen, GameObject* body, std::vector<Handle<GameObject>> path);
    void Reason() override;
    void Act() override;

private:
    size_t currentWayPoint = 0;
    std::vector<Handle<GameObject>> waypoints;
    Handle<GameObject> player;
    Handle<GameObject> npc;
};

class ChasePlayerState : public FSMState {
public:
    ChasePlayerState(GameObject* seen, GameObject* body);
    void Reason() override;
    void Act() override;

private:
    Handle<GameObject> player;
    Handle<GameObject> npc;
};

/// Needs a `Body` beside it.
class NpcControl : public Component {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnFixedUpdate() override;

    void SetTransition(Transition trans) { fsm.SwitchTransition(trans); }

    FSMSystem fsm;
    Handle<GameObject> player;
    std::vector<Handle<GameObject>> path;
};

}  // namespace quorix
