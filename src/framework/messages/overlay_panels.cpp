/*
 * Runs the overlay panels from their show, update and hide hooks. The tooltip and the gold counter
 * display what callers hand them, while the loading panel animates by itself and tells the rest of
 * the program through `LoadingSignals` when it is shown and hidden.
 */
#include "framework/messages/overlay_panels.h"

#include "engine/scene/fields.h"
#include "engine/scene/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/signals.h"
#include "framework/widgets/digit_row.h"

namespace quorix {
namespace {

constexpr float kToolTipFadeSeconds = 0.25f;
constexpr float kLetterSeconds = 0.5f;
constexpr float kSpinnerDegreesPerFrame = 3;

}  // namespace

QUORIX_COMPONENT(ToolTipPanel);
QUORIX_COMPONENT(LoadingPanel);
QUORIX_COMPONENT(GoldShowPanel);
QUORIX_COMPONENT(GetNetDateTimeTipPanel);

void ToolTipPanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, canvasGroup, contentTxt);
}

void ToolTipPanel::OnShow() {
    // Stops a fade left from the last showing, which would compete with the new one for the alpha.
    Tweens::Kill(canvasGroup);
    canvasGroup->SetAlpha(0);
    Tweens::Fade(canvasGroup, 1, kToolTipFadeSeconds);
}

void ToolTipPanel::SetInfo(const std::string& value) {
    contentTxt->SetText(value);
}

void LoadingPanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, loadingIcon, loadingCharIcons);
}

void LoadingPanel::OnShow() {
    LoadingSignals::loadingPanelLastState = false;
    InvokeRepeating(0, kLetterSeconds, [this] { ShowNextLetter(); });
}

void LoadingPanel::OnUpdate() {
    // The turn is per update and not per second: 120 updates make a full circle.
    loadingIcon->Rotate({0, 0, kSpinnerDegreesPerFrame});
}

void LoadingPanel::OnHide() {
    CancelInvoke();
    LoadingSignals::loadingPanelLastState = true;
}

// With three letters the index runs through -1, 0, 1 and 2, so successive calls show none, one,
// two and three of them before it wraps. An empty list keeps it at -1. Hiding does not reset it,
// so the next showing goes on from there.
void LoadingPanel::ShowNextLetter() {
    const int letters = static_cast<int>(loadingCharIcons.size());
    for (int i = 0; i < letters; ++i) loadingCharIcons[i]->SetActive(loadingCharIndex >= i);
    if (++loadingCharIndex >= letters) loadingCharIndex = -1;
}

void GoldShowPanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, numGrid);
}

// Reads the gold once; later changes appear only through `UpdateGoldShow`.
void GoldShowPanel::OnStart() {
    UpdateGoldShow(ScreenSignals::curGoldNum);
}

void GoldShowPanel::UpdateGoldShow(int gold) {
    ShowGold(numGrid, gold);
}

void GetNetDateTimeTipPanel::OnShow() {
    StartPulse(Vec3{1});
    StartDots();
}

}  // namespace quorix
