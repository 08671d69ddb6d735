/*
 * Keeps one row per panel, with its name, layer and folder, and derives the two public lookup maps
 * from these rows. The same helper fills both maps during static initialisation, so a panel added
 * as a row appears in both. A static initialiser in another source file must not read them, as
 * they may not be built yet.
 */
#include "framework/panels/panel_tables.h"

namespace quorix {
namespace {

// Both folders end in a slash because the panel's name is appended directly: `GameOverFailPanel`
// becomes `Prefabs/UIPanels/Battle/GameOverFailPanel`.
constexpr const char* kGeneral = "Prefabs/UIPanels/";
constexpr const char* kBattle = "Prefabs/UIPanels/Battle/";

struct PanelRow {
    const char* name;
    int layer;
    const char* folder;
};

// A layer must lie from 0 to `UIPanelLayer::kCount` - 1, that is 5, to have a root in
// `UIPanelMgr`.
constexpr PanelRow kPanels[] = {
    {UIPanelName::logoPanel, 0, kGeneral},
    {UIPanelName::startPanel, 0, kGeneral},
    {UIPanelName::menuPanel, 0, kGeneral},
    {UIPanelName::LoginPanel, 0, kGeneral},
    {UIPanelName::mainScenePanel, 1, kGeneral},
    {UIPanelName::cardPartyPanel, 1, kGeneral},
    {UIPanelName::BattlePanel, 1, kBattle},
    {UIPanelName::settingPanel, 1, kGeneral},
    {UIPanelName::shopPanel, 1, kGeneral},
    {UIPanelName::UserInfoPanel, 1, kGeneral},
    {UIPanelName::cardDetailsPanel, 2, kGeneral},
    {UIPanelName::openEggPanel, 2, kGeneral},
    {UIPanelName::openGameOverFailPanel, 2, kBattle},
    {UIPanelName::openGameOverWinPanel, 2, kBattle},
    {UIPanelName::UpLevelPanel, 2, kGeneral},
    {UIPanelName::CardFusionPanel, 2, kGeneral},
    {UIPanelName::cardFallPrizePanel, 2, kGeneral},
    {UIPanelName::viewFallPrizePanel, 2, kBattle},
    {UIPanelName::AutoBattlePanel, 2, kBattle},
    {UIPanelName::BattleCardPanel, 2, kBattle},
    {UIPanelName::PausePanel, 2, kBattle},
    {UIPanelName::arenaPanel, 2, kGeneral},
    {UIPanelName::rankPanel, 2, kGeneral},
    {UIPanelName::arenaDetailPanel, 2, kGeneral},
    {UIPanelName::bigGiftBagPanel, 2, kGeneral},
    {UIPanelName::goldShowPanel, 3, kGeneral},
    {UIPanelName::newCardFeaturePanel, 3, kGeneral},
    {UIPanelName::ToastPanel, 3, kGeneral},
    {UIPanelName::DialogPanel, 3, kGeneral},
    {UIPanelName::ToolTipPanel, 3, kGeneral},
    {UIPanelName::VersionPanel, 3, kGeneral},
    {UIPanelName::loadingPanel, 4, kGeneral},
    {UIPanelName::networkTipPanel, 5, kGeneral},
    {UIPanelName::getNetDateTimeTipPanel, 5, kGeneral},
};

template <class Value>
std::map<std::string, Value> Column(Value (*read)(const PanelRow&)) {
    std::map<std::string, Value> column;
    // `emplace` keeps the first row of a name, so a repeated one is ignored in both maps.
    for (const PanelRow& row : kPanels) column.emplace(row.name, read(row));
    return column;
}

}  // namespace

// The value type is spelled out because it cannot be deduced from a lambda, which only converts to
// the function pointer afterwards.
const std::map<std::string, std::string> UIPanelPath::Path =
    Column<std::string>([](const PanelRow& row) { return std::string(row.folder) + row.name; });

const std::map<std::string, int> UIPanelLayer::uIPanelLayer =
    Column<int>([](const PanelRow& row) { return row.layer; });

}  // namespace quorix
