/// Static fields that the framework reads or writes but that belong to classes above it.
/// Each of those classes inherits its struct, so `GameData::curGoldNum` reads as it should.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace quorix {

/// Inherited by GameData.
struct ScreenSignals {
    /// Whether each panel was last opened or closed through MyTool.
    static inline std::map<std::string, bool> allUIPanelState;
    /// The drop effects that wait for DialogRootManager to play them.
    static inline std::vector<std::function<void()>> fallPrizeAnimEvents;
    /// The gold that the server has confirmed.
    static inline int curGoldNum = 0;
};

/// Inherited by ServiceMonitor.
struct LoadingSignals {
    /// False while the loading overlay is on screen.
    static inline bool loadingPanelLastState = true;
};

/// Set by the profile store.
struct ProfileSignals {
    /// Gives the player's sound volume. Without it the default volume holds.
    static inline float (*readAudioVolume)() = nullptr;
};

}  // namespace quorix
