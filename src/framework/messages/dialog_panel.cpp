/*
 * Fills the one dialog from the static state in `DialogDifine` and leads its button presses back
 * to the callbacks stored there. The content has to be stored before the panel opens, because
 * `OnShow` copies it into the widgets and later changes wait for the next showing. A press does
 * not close the panel itself: it clears `state`, and a later `OnUpdate` does the closing.
 */
#include "framework/messages/dialog_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/fields.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "framework/my_tool.h"

namespace quorix {
namespace {

constexpr float kScaleInSeconds = 0.35f;
/// A longer message is set smaller, so that the buttons stay on the screen.
constexpr float kTallestMessage = 760;

// Keeps the width of the box and fits its height to the message, rounded up so that it is never
// lower than the measured text: 412.3 becomes 413, while 900 is held to 760.
void ShowMessage(Text& label, const std::string& message) {
    GameObject* box = label.Owner();
    const float width = box->Size().x;
    box->SetSize({width, std::min(std::ceil(MeasureText(message, label.Style(), width).y), kTallestMessage)});
    label.SetText(message);
}

/// Takes a copy, because the callback may open a dialog and so replace itself.
void Answer(Action callback) {
    DialogDifine::state = false;
    if (callback) callback();
}

}  // namespace

void DialogDifine::SetInfo(const std::string& _text, const std::string& _head, DialogResult _dialog, bool,
                           const std::string& _confirmTxt, const std::string& _cancelTxt) {
    text = _text;
    headText = _head;
    dialogResult = _dialog;
    confirmTxt = _confirmTxt;
    cancelTxt = _cancelTxt;
    state = true;
}

// The labels are assigned to themselves, so they stay as the last dialog left them. The callbacks
// are not touched either.
void DialogDifine::SetInfo(const std::string& _text, const std::string& _head, bool _type) {
    SetInfo(_text, _head, DialogResult::Confirm, _type, confirmTxt, cancelTxt);
}

void DialogDifine::SetInfo(const std::string& _text, bool _type) {
    SetInfo(_text, "信息", _type);
}

void DialogDifine::onClickConfirm() {
    Answer(clickConfirm);
    MyTool::PlayClick();
}

void DialogDifine::onClickCancel() {
    Answer(clickCancel);
    MyTool::PlayClick();
}

// The stored callback is emptied before it runs, so it runs once for each time it is set.
void DialogDifine::onClickRetry() {
    Answer(std::exchange(clickRetry, nullptr));
}

QUORIX_COMPONENT(DialogPanel);

void DialogPanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, TipText, ContentText, confirmTxt, cancelTxt, ConfirmBtn, CancelBtn, panel);
}

void DialogPanel::OnCreate() {
    ConfirmBtn->onClick.Add(DialogDifine::onClickConfirm);
    CancelBtn->onClick.Add(DialogDifine::onClickCancel);
}

void DialogPanel::OnShow() {
    // A scale-in left from the last showing would go on writing the scale that is reset here.
    Tweens::Kill(panel);
    panel->SetLocalScale(0);
    Tweens::Scale(panel, 1, kScaleInSeconds).SetEase(Ease::OutBack).SetRealTime();

    TipText->SetText(DialogDifine::headText);
    ShowMessage(*ContentText, DialogDifine::text);
    confirmTxt->SetText(DialogDifine::confirmTxt);
    cancelTxt->SetText(DialogDifine::cancelTxt);

    const DialogResult kind = DialogDifine::dialogResult;
    const bool both = kind == DialogResult::ConfirmAndCancel;
    ConfirmBtn->Owner()->SetActive(both || kind == DialogResult::Confirm);
    CancelBtn->Owner()->SetActive(both || kind == DialogResult::Cancel);
    GameObject* buttonRow = ConfirmBtn->Owner()->Parent();
    buttonRow->SetActive(kind != DialogResult::Null);
}

void DialogPanel::OnUpdate() {
    // Without buttons there is no press to clear `state`, so any held key closes the dialog, and
    // no callback runs.
    const bool dismissed = DialogDifine::dialogResult == DialogResult::Null && Input::AnyKeyHeld();
    if (dismissed || !DialogDifine::state) MyTool::CloseUIPanel(UIPanelName::DialogPanel);
}

}  // namespace quorix
