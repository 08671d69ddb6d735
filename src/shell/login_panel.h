#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/json/record.h"
#include "engine/scene/component.h"

namespace quorix {

class Button;

enum class LoginType { Null, Custom, Wechat };

/// Signs the player in, as a guest by itself or through WeChat, and starts the loading of the player's data.
/// The login that was started last is the one that counts, and a showing completes only once.
class LoginPanel : public Component {
public:
    /// The server's reply to an accepted WeChat token.
    struct LoginInfo {
        std::string DeviceID;
        std::string WeiChatCode;
        std::string NickName;

        QUORIX_RECORD(LoginInfo, DeviceID, WeiChatCode, NickName)
    };

    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow() override;
    void OnUpdate() override;

    /// The guest login. It waits for as long as the server is not ready.
    void CustomLogin();
    void CustomLoginAction();
    void WechatLogin();
    /// Called by the phone's host activity when the player has authorised the login.
    static void GetTokenFromJava(const std::string& wxToken);
    /// Called on a worker: only leaves the reply for the next frame.
    static void WxloginResponse(const std::string& msg);
    /// Completes the login.
    void Hide();

    Handle<GameObject> Dialog;
    Handle<Button> customBtn, wechatBtn;
    /// The kind that the toast and the preference report, whichever way the login came.
    LoginType type = LoginType::Null;

private:
    enum class Stage { Choosing, WaitingForServer, Completing };

    void BeginLogin(Action afterFade);
    void FadeDialogThen(Action next);

    Stage stage_ = Stage::Choosing;
};

}  // namespace quorix
