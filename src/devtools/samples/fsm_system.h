/// A sample state machine that moves between its states by named transitions. Misuse is logged.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/enum_utils.h"

namespace quorix {

QUORIX_ENUM(Transition, NullTransition = 0, SawPlayer = 1, LostPlayer = 2)
QUORIX_ENUM(StateID, NullStateID = 0, ChasingPlayer = 1, FollowingPath = 2)

class FSMState {
public:
    FSMState() = default;
    explicit FSMState(StateID id) : stateID(id) {}
    virtual ~FSMState() = default;

    StateID ID() const { return stateID; }
    /// The first mapping of a transition stays.
    void AddTransition(Transition trans, StateID id);
    void DeleteTransition(Transition trans);
    StateID GetStateID(Transition trans) const;

    virtual void DoBeforeEntering() {}
    virtual void DoBeforeLeaving() {}
    /// Decides whether to leave this state.
    virtual void Reason() = 0;
    virtual void Act() = 0;

private:
    std::map<Transition, StateID> map;
    StateID stateID = StateID::NullStateID;
};

class FSMSystem {
public:
    StateID CurrentStateID() const { return currentStateID; }
    FSMState* CurrentState() const { return currentState.get(); }

    /// The first state becomes the current one.
    void AddState(std::shared_ptr<FSMState> state);
    /// The current state stays current even when it is the one removed.
    void DeleteState(StateID id);
    void SwitchTransition(Transition trans);

private:
    std::shared_ptr<FSMState> Find(StateID id) const;

    std::vector<std::shared_ptr<FSMState>> states;
    StateID currentStateID = StateID::NullStateID;
    std::shared_ptr<FSMState> currentState;
};

}  // namespace quorix
