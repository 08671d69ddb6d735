/*
 * Gives the panels their names and declares two maps keyed by them, one to the layout's path and
 * one to the layer. `UIPanelMgr` looks a name up in `UIPanelPath::Path` to load the layout and
 * keeps the built panel under the same name. The maps are filled at run time, while the names are
 * compile-time constants that can be read even during static initialisation.
 */
#pragma once

#include <map>
#include <string>

namespace quorix {

/// The names by which panels are opened; a panel's object and its layout carry the same name.
struct UIPanelName {
    static constexpr const char* logoPanel = "LogoPanel";
    static constexpr const char* startPanel = "StartPanel";
    static constexpr const char* mainScenePanel = "MainScenePanel";
    static constexpr const char* menuPanel = "MenuPanel";
    static constexpr const char* goldShowPanel = "GoldShowPanel";
    static constexpr const char* cardPartyPanel = "CardPartyPanel";
    static constexpr const char* cardDetailsPanel = "CardDetailsPanel";
    static constexpr const char* openEggPanel = "OpenEggPanel";
    // The text lacks the `open` of the constant's name, and it is the text that the maps and the
    // layout path use.
    static constexpr const char* openGameOverFailPanel = "GameOverFailPanel";
    static constexpr const char* openGameOverWinPanel = "GameOverWinPanel";
    static constexpr const char* BattlePanel = "BattlePanel";
    static constexpr const char* UpLevelPanel = "UpLevelPanel";
    static constexpr const char* CardFusionPanel = "CardFusionPanel";
    static constexpr const char* settingPanel = "SettingPanel";
    static constexpr const char* shopPanel = "ShopPanel";
    static constexpr const char* newCardFeaturePanel = "NewCardFeaturePanel";
    static constexpr const char* networkTipPanel = "NetworkTipPanel";
    static constexpr const char* getNetDateTimeTipPanel = "GetNetDateTimeTipPanel";
    static constexpr const char* cardFallPrizePanel = "CardFallPrizePanel";
    static constexpr const char* viewFallPrizePanel = "ViewFallPrizePanel";
    static constexpr const char* ToastPanel = "ToastPanel";
    static constexpr const char* AutoBattlePanel = "AutoBattlePanel";
    static constexpr const char* BattleCardPanel = "BattleCardPanel";
    static constexpr const char* DialogPanel = "DialogPanel";
    static constexpr const char* ToolTipPanel = "ToolTipPanel";
    static constexpr const char* PausePanel = "PausePanel";
    static constexpr const char* VersionPanel = "VersionPanel";
    static constexpr const char* LoginPanel = "LoginPanel";
    static constexpr const char* loadingPanel = "LoadingPanel";
    static constexpr const char* arenaPanel = "ArenaPanel";
    static constexpr const char* rankPanel = "RankPanel";
    static constexpr const char* UserInfoPanel = "UserInfoPanel";
    static constexpr const char* arenaDetailPanel = "ArenaDetailPanel";
    static constexpr const char* bigGiftBagPanel = "BigGiftBagPanel";
};

// A name without an entry makes `UIPanelMgr::CreateUI` return null, so a new constant needs its
// row in the table as well.
struct UIPanelPath {
    /// The layout of each panel.
    static const std::map<std::string, std::string> Path;
};

struct UIPanelLayer {
    // Sizes the array of layer roots in `UIPanelMgr`. One more layer needs 7 here and a scene
    // object at `Dialog/DialogRoot_6/UIPanelParent`.
    static constexpr int kCount = 6;
    /// From the back: 0 and 1 full screens, 2 pop-ups, 3 dialogs and toasts, 4 loading, 5 network notices.
    static const std::map<std::string, int> uIPanelLayer;
};

}  // namespace quorix
