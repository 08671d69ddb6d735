/*
 * Runs a state machine whose states each hold their own map from transition to target.
 * SwitchTransition asks the current state for the target's id, and the system then finds the state
 * with that id in its list. States are therefore linked by id alone and can be added in any order,
 * except that the first one added is where the machine starts.
 */
#include "devtools/samples/fsm_system.h"

#include <algorithm>

#include "engine/core/log.h"

namespace quorix {

void FSMState::AddTransition(Transition trans, StateID id) {
    // Null values are ignored without a log. emplace does not overwrite, so a second target for
    // the same transition has no effect.
    if (trans != Transition::NullTransition && id != StateID::NullStateID) map.emplace(trans, id);
}

void FSMState::DeleteTransition(Transition trans) {
    if (trans == Transition::NullTransition)
        return Log::Error("FSMState ERROR: NullTransition is not allowed");
    if (map.erase(trans) > 0) return;
    Log::Error("FSMState ERROR: Transition {} passed to {} was not on the state's transition list",
               EnumUtils::GetName(trans), EnumUtils::GetName(stateID));
}

StateID FSMState::GetStateID(Transition trans) const {
    // NullStateID stands for "no such transition", which works because AddTransition never stores
    // it.
    return map.contains(trans) ? map.at(trans) : StateID::NullStateID;
}

void FSMSystem::AddState(std::shared_ptr<FSMState> state) {
    if (!state) return Log::Error("FSM ERROR: 对象不能为空");
    if (Find(state->ID()))
        return Log::Error("FSM ERROR: state{} 已存在列表中", EnumUtils::GetName(state->ID()));
    if (states.empty()) {
        // The starting state is set directly, so its DoBeforeEntering is not called.
        currentState = state;
        currentStateID = state->ID();
    }
    states.push_back(std::move(state));
}

void FSMSystem::DeleteState(StateID id) {
    if (id == StateID::NullStateID) return Log::Error("FSM ERROR: 对象不能为空 ");
    // Find gives null for an unknown id, and AddState lets no null into the list, so nothing is
    // erased and the error is logged.
    if (std::erase(states, Find(id)) == 0)
        Log::Error("FSM ERROR: state {}对象没有存在列表中", EnumUtils::GetName(id));
}

void FSMSystem::SwitchTransition(Transition trans) {
    if (trans == Transition::NullTransition) return Log::Error("FSM ERROR: Transition 为空");
    if (!currentState) return;
    const StateID next = currentState->GetStateID(trans);
    if (next == StateID::NullStateID) {
        return Log::Error("FSM ERROR: State {} does not have a SelectType state  for transition {}",
                          EnumUtils::GetName(currentStateID), EnumUtils::GetName(trans));
    }
    currentStateID = next;
    if (const auto state = Find(next)) {
        // The old state leaves while it is still the current one, and the new one is entered once
        // it has taken its place. CurrentStateID already names the new state during both calls.
        currentState->DoBeforeLeaving();
        currentState = state;
        currentState->DoBeforeEntering();
    }
}

std::shared_ptr<FSMState> FSMSystem::Find(StateID id) const {
    const auto found = std::ranges::find(states, id, &FSMState::ID);
    return found == states.end() ? nullptr : *found;
}

}  // namespace quorix
