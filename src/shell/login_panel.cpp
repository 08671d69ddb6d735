/*
 * Runs the sign-in: a guest login starts by itself when the panel is shown, and either button can
 * start another. BeginLogin fades the dialog and then runs the step of the chosen login, while
 * OnUpdate looks each frame for a WeChat reply or, for a guest, a ready server, and calls Hide.
 * Hide moves stage_ to Completing, which blocks further logins until the next OnShow. The WeChat
 * reply crosses from the worker through one locked slot, so the worker never touches the panel.
 */
#include "shell/login_panel.h"

#include <mutex>
#include <optional>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/platform/phone_host.h"
#include "engine/platform/preferences.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "net/client/greeter_client.h"
#include "net/load_local_server_data.h"
#include "shell/fatal_notice.h"

namespace quorix {

QUORIX_ENUM_NAMES(LoginType, Null, Custom, Wechat)

namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr const char* kTokenMethod = "GetTokenFromJava";

/// Puts `reply` into the slot that the worker and the main thread share, and gives what was there.
std::optional<std::string> ExchangeWechatReply(std::optional<std::string> reply) {
    static std::mutex mutex;
    // Passing nullopt takes the reply and empties the slot under one lock, so a reply is handled
    // once. A second reply that arrives before the next frame replaces the first.
    static std::optional<std::string> slot;
    const std::scoped_lock lock(mutex);
    return std::exchange(slot, std::move(reply));
}

void LogWechatReply(const std::string& reply) {
    const auto info = json::TryFromJson<LoginPanel::LoginInfo>(reply).value_or(LoginPanel::LoginInfo{});
    Log::Info("WxloginResponse");
    Log::Info("DeviceID {}", info.DeviceID);
    Log::Info("WeiChatCode {}", info.WeiChatCode);
    Log::Info("NickName {}", info.NickName);
}

/// The bootstrap hears of the channel up to a frame after the client, and ignores a login before that.
bool IsServerReady() {
    return GreeterClient::serverInitIsSuccess && LoadLocalServerData::serverInitIsSuccess;
}

void AskHostForWechat() {
    // Tested after the fade, not at the tap. Unlike the guest login, this one does not wait: the
    // player has to tap again.
    if (!IsServerReady()) return;
    MyTool::PlayClick();
    Log::Info("设备ID = {}", PlayerSignals::deviceOnlyLogo);
    PhoneHost::Get().Call("WXLogin");
}

}  // namespace

QUORIX_COMPONENT(LoginPanel);

void LoginPanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, Dialog, customBtn, wechatBtn, type);
    fields.Method(kTokenMethod, Fields::Handler(GetTokenFromJava));
}

void LoginPanel::OnCreate() {
    customBtn->onClick.Add(this, &LoginPanel::CustomLoginAction);
    wechatBtn->onClick.Add(this, &LoginPanel::WechatLogin);
    // Only a phone has a host that could answer.
    wechatBtn->Owner()->SetActive(MyTool::GetCurrentPlatform() != 0);
}

void LoginPanel::OnShow() {
    stage_ = Stage::Choosing;
    // Drops a reply left over from an earlier showing, which OnUpdate would take for an answer to
    // this one.
    ExchangeWechatReply(std::nullopt);
    Dialog->SetLocalScale(0);
    CustomLogin();
}

void LoginPanel::OnUpdate() {
    if (const auto reply = ExchangeWechatReply(std::nullopt)) {
        LogWechatReply(*reply);
        Hide();
    } else if (stage_ == Stage::WaitingForServer && IsServerReady()) {
        Hide();
    }
}

void LoginPanel::CustomLogin() {
    // Set only when the fade is over, so a server that is already ready does not complete the
    // login before that.
    BeginLogin([this] { stage_ = Stage::WaitingForServer; });
}

void LoginPanel::CustomLoginAction() {
    MyTool::PlayClick();
    CustomLogin();
}

void LoginPanel::WechatLogin() {
    BeginLogin(AskHostForWechat);
}

void LoginPanel::BeginLogin(Action afterFade) {
    // Once Hide has begun, another fade would kill the tween whose completion confirms the request
    // and closes the panel.
    if (stage_ == Stage::Completing || !RequireNetwork()) return;
    // Withdraws a guest login that is still waiting, so that it cannot complete while the newer
    // login fades.
    stage_ = Stage::Choosing;
    FadeDialogThen(std::move(afterFade));
}

void LoginPanel::GetTokenFromJava(const std::string& wxToken) {
    GreeterClient::WxLogin(wxToken, PlayerSignals::deviceOnlyLogo, WxloginResponse);
}

void LoginPanel::WxloginResponse(const std::string& msg) {
    ExchangeWechatReply(msg);
}

void LoginPanel::Hide() {
    // Tests and marks in one step: the first call finds another stage and goes on, a repeated one
    // finds Completing and returns.
    if (std::exchange(stage_, Stage::Completing) == Stage::Completing) return;
    if (type != LoginType::Null) ShowToast(type == LoginType::Wechat ? "微信登录" : "游客登录");
    Preferences::SetInt("LoginType", static_cast<int>(type));
    MyTool::OpenUIPanel(UIPanelName::loadingPanel);
    FadeDialogThen([this] {
        LoadLocalServerData::Instance().ConfirmRequestService();
        MyTool::CloseUIPanel(Owner()->Name());
    });
}

void LoginPanel::FadeDialogThen(Action next) {
    const Handle<CanvasGroup> group = Dialog->GetComponent<CanvasGroup>();
    // Removes the fade of an earlier login, so that only the latest `next` is left to run.
    Tweens::Kill(group);
    Tweens::Fade(group, 0, kFadeSeconds).OnComplete(std::move(next));
}

}  // namespace quorix
