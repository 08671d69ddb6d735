/*
 * Holds a guide back until its moment comes and aims the spotlight of a step. GuideGate looks at
 * the named panels in each update, while GuideFocus acts when its object is shown.
 */
#include "hall/guide/guide_staging.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/panels/ui_panel_mgr.h"

namespace quorix {

QUORIX_COMPONENT(GuideGate);
QUORIX_COMPONENT(GuideFocus);
QUORIX_ENUM_NAMES(GuideType, Rect, Circle)

namespace {

constexpr float kOpeningScale = 1.3f;
constexpr float kClosingSeconds = 0.25f;

bool IsOpen(const std::string& panelName) {
    // A panel that GetUI does not find counts as closed, so the gate does not wait for it.
    const GameObject* panel = UIPanelMgr::Instance().GetUI(panelName);
    return panel && panel->IsActive();
}

}  // namespace

void GuideGate::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, guide, waitsFor);
}

// Not in OnShow: the screen around the gate opens its pop-ups only when it starts.
void GuideGate::OnUpdate() {
    if (std::ranges::any_of(waitsFor, IsOpen)) return;
    guide->SetActive(true);
    // Ends the updates, so a panel that opens later no longer matters and the guide is not
    // switched on again.
    SetEnabled(false);
}

void GuideFocus::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, spotlight, shape);
}

void GuideFocus::OnShow() {
    spotlight->Guide(World::Root(), Owner(), shape, kOpeningScale, kClosingSeconds, TranslateType::Direct, 0);
}

}  // namespace quorix
