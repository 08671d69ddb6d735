/*
 * Plays the opening as a chain in which each tween's completion starts the next step. OnCreate
 * settles the log, hides both pictures and calls ShowLogo, which leads to ShowAnti and then to
 * LodingData, where the version check starts and the panel closes. Independently of the chain,
 * CountTap can switch the log back on.
 */
#include "shell/logo_panel.h"

#include "engine/core/log.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/const_data.h"
#include "framework/messages/message_factory.h"
#include "framework/my_tool.h"
#include "shell/version_control.h"

namespace quorix {

QUORIX_COMPONENT(LogoPanel);

void LogoPanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, openLogBtn, LogoGo, Anti_AddictionGo, animTime, animDelay);
}

void LogoPanel::OnCreate() {
    CloseDebug();
    LogoGo->SetActive(false);
    Anti_AddictionGo->SetActive(false);
    ShowLogo();
    openLogBtn->onClick.Add(this, &LogoPanel::CountTap);
}

void LogoPanel::CloseDebug() {
    if (ConstData::IsTest) {
        Log::Info("开启测试模式");
    } else if (MyTool::GetCurrentPlatform() == 0) {
        Log::Info("已关闭测试模式,编辑器上不会关闭日志");
    } else {
        // Written before the switch, since it could not be logged afterwards.
        Log::Info("GameRoot 关闭 Log 输出");
        Log::SetEnabled(false);
    }
}

void LogoPanel::ShowLogo() {
    const Handle<Image> logo = LogoGo->GetComponent<Image>();
    LogoGo->SetActive(true);
    // Transparent from the start; otherwise the logo would stand in full during the delay before
    // its fade.
    logo->SetColor(Color::White().WithAlpha(0));
    Tweens::Fade(logo, 1, animTime).SetDelay(animDelay).OnComplete([this, logo] {
        Tweens::Fade(logo, 0, animTime).SetEase(Ease::InQuad).OnComplete([this] { ShowAnti(); });
    });
}

void LogoPanel::ShowAnti() {
    const Handle<CanvasGroup> advice = Anti_AddictionGo->GetComponent<CanvasGroup>();
    Anti_AddictionGo->SetActive(true);
    advice->SetAlpha(0);
    Tweens::Fade(advice, 1, animTime).OnComplete([this, advice] {
        // With the default times the advice fades in for 1 s, stands for 1.5 s and fades out for 1
        // s, 3.5 s in all.
        Tweens::Fade(advice, 0, animTime).SetEase(Ease::InQuad).SetDelay(animDelay).OnComplete([this] {
            LodingData();
        });
    });
}

void LogoPanel::LodingData() {
    const Handle<VersionControl> versionControl = Owner()->GetComponent<VersionControl>();
    versionControl->StartCheck();
    MyTool::CloseUIPanel(UIPanelName::logoPanel);
}

void LogoPanel::CountTap() {
    // Counted before the comparison: taps 1 to 5 return here and the sixth opens the log.
    if (++clickCount <= kTapsToOpenLog) return;
    ShowToast("OpenLog!");
    Log::SetEnabled(true);
    openLogBtn->Owner()->SetActive(false);
}

}  // namespace quorix
