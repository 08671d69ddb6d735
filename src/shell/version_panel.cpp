/*
 * Presents the version document that the check left in VersionControl::versionMsg. Showing the
 * panel refills its texts and source buttons and then scales the dialog up from zero. A source
 * button opens its address and leaves the panel open, while the close button leads to the login.
 */
#include "shell/version_panel.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/my_tool.h"
#include "shell/version_control.h"

namespace quorix {
namespace {

constexpr float kScaleInSeconds = 0.25f;

}  // namespace

QUORIX_COMPONENT(VersionPanel);

void VersionPanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, VersionText, IntroduceText, orginBtnPrefab, orginBtnParent, Dialog, CloseBtn);
}

void VersionPanel::OnCreate() {
    CloseBtn->onClick.Add(this, &VersionPanel::Hide);
}

void VersionPanel::OnShow() {
    SetInfo(VersionControl::versionMsg);
    Dialog->SetLocalScale(0);
    Tweens::Scale(Dialog, 1, kScaleInSeconds).SetEase(Ease::OutBack);
}

void VersionPanel::SetInfo(const VersionMsg& document) {
    msg = document;
    // Set both ways on each show, so a mandatory document does not leave the button hidden for a
    // later optional one.
    CloseBtn->Owner()->SetActive(!msg.IsMandatory());
    VersionText->SetText("最新版本: " + msg.DottedVersion());
    IntroduceText->SetText(msg.Introduce);

    // The buttons of an earlier show go first, or the sources would be listed twice.
    for (GameObject* earlier : orginBtnParent->Children()) earlier->DestroyNow();
    for (const VersionOrgin& source : msg.originList) AddSourceButton(source);
}

void VersionPanel::AddSourceButton(const VersionOrgin& source) {
    GameObject* button = orginBtnPrefab->Clone(orginBtnParent);
    button->SetActive(true);
    Text* caption = button->GetComponentInChildren<Text>();
    // Set before the caption, so that markup in a name from the document is shown as plain text.
    caption->SetRichText(false);
    caption->SetText(source.Name);
    // Copies the address, because source refers into msg, which the next SetInfo overwrites.
    button->GetComponent<Button>()->onClick.Add([url = source.Url] { OpenUrl(url); });
}

void VersionPanel::Hide() {
    MyTool::PlayClick();
    MyTool::CloseUIPanel(Owner()->Name());
    MyTool::OpenUIPanel(UIPanelName::LoginPanel);
}

void VersionPanel::OpenUrl(const std::string& Url) {
    MyTool::PlayClick();
    Log::Info("跳转连接:{}", Url);
    Device::Get().OpenUrl(Url);
}

}  // namespace quorix
