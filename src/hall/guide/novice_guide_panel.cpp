/*
 * Runs a guide as a chain of steps that hand over to each other. OnCreate prepares the steps and
 * starts the first. A tap fades a step out, and the end of that fade calls ExcuteNext on the
 * panel. The preference under GuideKey turns false past the last step and not before.
 */
#include "hall/guide/novice_guide_panel.h"

#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "framework/messages/message_factory.h"
#include "framework/my_tool.h"
#include "framework/tools/bool_prefs.h"

namespace quorix {

QUORIX_COMPONENT(NoviceGuidePanel);
QUORIX_COMPONENT(GuideStep);

namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

void NoviceGuidePanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, GuideKey, Content, Steps);
}

void NoviceGuidePanel::OnCreate() {
    const bool isDue = BoolPrefs::GetBool(GuideKey, true);
    Content->SetActive(isDue);
    if (!isDue) return;
    // All steps are prepared before the first is shown, since OnInit makes its object transparent
    // and switches it off.
    for (int i = 0; i < std::ssize(Steps); ++i) Steps[i]->GetComponent<GuideStep>()->OnInit(this, i);
    ExcuteStep(0);
}

void NoviceGuidePanel::ExcuteStep(int stepIdx) {
    // With 3 steps, index 3 ends the guide. With none, index 0 does so at once.
    if (stepIdx < std::ssize(Steps)) {
        idx = stepIdx;
        Steps[idx]->GetComponent<GuideStep>()->Show();
        return;
    }
    BoolPrefs::SetBool(GuideKey, false);
    Content->SetActive(false);
    ShowToast("引导结束");
}

void GuideStep::OnInit(NoviceGuidePanel* guide, int index) {
    noviceGuide = guide;
    idx = index;
    btn = Owner()->GetComponent<Button>();
    canvasGroup = Owner()->GetComponent<CanvasGroup>();
    btn->SetInteractable(false);
    canvasGroup->SetAlpha(0);
    btn->onClick.calls.clear();
    btn->onClick.Clear();
    btn->onClick.Add(this, &GuideStep::Hide);
    Owner()->SetActive(false);
}

void GuideStep::Show() {
    Owner()->SetActive(true);
    // The button takes taps after the fade-in has finished, so the two fades do not overlap.
    Tweens::Fade(canvasGroup, 1, kFadeSeconds).OnComplete([this] { btn->SetInteractable(true); });
}

void GuideStep::Hide() {
    // The first tap sets isClick and later ones return here, so a step calls ExcuteNext once.
    if (std::exchange(isClick, true)) return;
    MyTool::PlayClick();
    Tweens::Fade(canvasGroup, 0, kFadeSeconds).OnComplete([this] {
        noviceGuide->ExcuteNext();
        Owner()->SetActive(false);
    });
}

}  // namespace quorix
