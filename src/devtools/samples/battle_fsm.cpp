#include "devtools/samples/battle_fsm.h"

namespace quorix {

QUORIX_COMPONENT(KStateDemo);

void BattleFSM::SwitchState(std::shared_ptr<IBattleState> state) {
    Forward(&IBattleState::StateEnd);
    currentState = std::move(state);
    Forward(&IBattleState::StateStart);
}

void BattleFSM::Forward(void (IBattleState::*phase)()) const {
    // A copy, since a state may switch itself away.
    if (const auto state = currentState) ((*state).*phase)();
}

}  // namespace quorix
