/// A sample state machine that forwards the phases of a frame to one current state.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace quorix {

class IBattleState {
public:
    explicit IBattleState(std::string stateName) : mStateName(std::move(stateName)) {}
    virtual ~IBattleState() = default;

    const std::string& StateName() const { return mStateName; }
    virtual void StateStart() {}
    virtual void StateFixedUpdate() {}
    virtual void StateUpdate() {}
    virtual void StateLateUpdate() {}
    virtual void StateGUI() {}
    virtual void StateEnd() {}

private:
    std::string mStateName;
};

class BattleFSM {
public:
    virtual ~BattleFSM() = default;

    IBattleState* CurrentState() const { return currentState.get(); }
    /// Ends the current state and starts this one, which may be null.
    void SwitchState(std::shared_ptr<IBattleState> state);
    void ExitStateControl() { SwitchState(nullptr); }

    virtual void StateFixedUpdate() { Forward(&IBattleState::StateFixedUpdate); }
    virtual void StateUpdate() { Forward(&IBattleState::StateUpdate); }
    virtual void StateLateUpdate() { Forward(&IBattleState::StateLateUpdate); }
    virtual void StateOnGUI() { Forward(&IBattleState::StateGUI); }

    std::vector<std::shared_ptr<IBattleState>> states;

private:
    void Forward(void (IBattleState::*phase)()) const;

    std::shared_ptr<IBattleState> currentState;
};

/// Updates its machine's state at every fixed step.
class KStateDemo : public Component {
public:
    void OnFixedUpdate() override { _mBattleFsm.StateUpdate(); }
    void SetTransition(std::shared_ptr<IBattleState> state) { _mBattleFsm.SwitchState(std::move(state)); }

private:
    BattleFSM _mBattleFsm;
};

}  // namespace quorix
