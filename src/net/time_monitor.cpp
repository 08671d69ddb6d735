/*
 * Takes an arrived date once and drops MinValue, so that a failed fetch leaves the previous time
 * standing.
 */
#include "net/time_monitor.h"

#include "data/rules/game_data.h"

namespace quorix {

QUORIX_COMPONENT(TimeMonitor);

void TimeMonitor::OnUpdate() {
    const auto date = listenerTimeThread.Take();
    if (!date || *date == DateTime::MinValue()) return;
    GameData::curNetworkTime = *date;
    GameData::IsFreeAd();
}

}  // namespace quorix
