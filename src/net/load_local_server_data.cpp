/*
 * Takes the player from start-up into the game in steps that OnUpdate polls. Once the network is
 * reachable and the device key is known, a worker opens the channel; ConfirmRequestService then
 * runs SignIn on a second worker. Its outcome comes back through dataIsOver, so the stores and
 * panels are touched on the main thread. FinishSignIn either gives up or parses the texts, creates
 * new keys and enters the game, in that order.
 */
#include "net/load_local_server_data.h"

#include <algorithm>

#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/json/json.h"
#include "engine/platform/application.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "framework/messages/message_factory.h"
#include "framework/my_tool.h"
#include "net/client/greeter_client.h"

namespace quorix {
namespace {

constexpr int kStartUpFrameRate = 45;

/// The overlay goes first, because it lies in front of every dialog.
void GiveUp(SignInFailure failure) {
    MyTool::CloseUIPanel(UIPanelName::loadingPanel);
    if (failure == SignInFailure::Server) {
        GreeterClient::tipQitIs = true;
    } else {
        MessageFactory::CreateDilaog("存档无法读取，游戏无法继续。\n存档已原样保留。", "存档异常",
                                     DialogResult::Confirm, Application::Quit);
    }
}

}  // namespace

QUORIX_COMPONENT(LoadLocalServerData);

void LoadLocalServerData::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, emptyObj, testTxt, everyDataLoadTimeCd, serverInitCdTime);
}

void LoadLocalServerData::OnCreate() {
    dataInstance = this;
    // Written before the first OnUpdate can start a worker, because the key must stay constant
    // once workers run.
    GameData::deviceOnlyLogo = MyTool::GetDeviceOnlyLogo();
    Log::Info("设备ID=={}", GameData::deviceOnlyLogo);
}

void LoadLocalServerData::OnStart() {
    MyTool::SettingCurrentFps(kStartUpFrameRate);
}

void LoadLocalServerData::OnUpdate() {
    OpenChannelWhenPossible();
    if (const auto outcome = dataIsOver.Take()) FinishSignIn(*outcome);
}

void LoadLocalServerData::OpenChannelWhenPossible() {
    if (!MyTool::IsNetworkReachability() || GameData::deviceOnlyLogo.empty()) return;
    if (serverInitIsSuccess) {
        serverInitCdTimer = 0;
    } else if (!startInitServer) {
        RequestService(ConstData::CurEsc(), ConstData::CurServerPort);
        // Stays set, so the frames that pass until the worker has opened the channel do not
        // request it again.
        startInitServer = true;
    }
}

void LoadLocalServerData::RequestService(const std::string& addressIP, const std::string& port) {
    // Copies, since the worker may outlive the strings behind the two references.
    GameData::StartWorker([addressIP, port] { GreeterClient::InitServer(addressIP, port); });
}

void LoadLocalServerData::ConfirmRequestService() {
    // IsPending covers the time until OnUpdate takes the outcome; after a successful sign-in
    // IsIntoGame takes over within that same call.
    if (!serverInitIsSuccess || dataIsOver.IsPending() || GameData::IsIntoGame) return;
    dataIsOver.Start([device = GameData::deviceOnlyLogo, retrySeconds = everyDataLoadTimeCd] {
        return SignIn(device, retrySeconds).Run();
    });
}

void LoadLocalServerData::FinishSignIn(const SignInOutcome& outcome) {
    if (const auto* failure = std::get_if<SignInFailure>(&outcome)) return GiveUp(*failure);
    const PlayerTexts& texts = std::get<PlayerTexts>(outcome);
    try {
        ParsingLoadData(texts);
    } catch (const json::Error& error) {
        Log::Error("The sign-in has stopped at a record that cannot be read: {}", error.what());
        return GiveUp(SignInFailure::UnreadableRecord);
    }
    // Comes after parsing, so an unreadable record ends the sign-in before new keys are created.
    SignIn::CreateNewKeys(GameData::deviceOnlyLogo, texts);
    EnterGame();
}

void LoadLocalServerData::ParsingLoadData(const PlayerTexts& texts) {
    GameData::firstIntoArean = texts.isNew;

    // Every text is read before anything is saved: the profile saves its repairs once it has read its own
    // text, and the card store its completion. A sign-in that stops at an unreadable one writes nothing.
    for (const std::string& page : texts.cardPages) {
        Log::Info("解析数据 玩家卡牌数据：{}", page);
        SaveData::Cards().ReadRemoteServerInfos(page);
    }
    Log::Info("解析数据 玩家蛋数据：{}", texts.eggs);
    SaveData::Eggs().ReadRemoteServerInfos(texts.eggs);
    Log::Info("解析数据 玩家商城数据：{}", texts.shop);
    SaveData::Shop().ReadRemoteServerInfos(texts.shop);
    Log::Info("解析数据 玩家数据：{}", texts.profile);
    SaveData::Instance().GetUserData().ReadRemoteServerInfos(texts.profile, texts.nickNameMark);
    SaveData::Cards().FinishLoad();

    if (const auto gold = TryParseInt(texts.gold)) {
        // A parsed -5 becomes 0, while text that is no number leaves both fields as they were.
        // Both are set because the gold watcher copies curGoldNumTemp over curGoldNum after a
        // confirmed save.
        GameData::curGoldNum = GameData::curGoldNumTemp = std::max(*gold, 0);
    }
    GameData::bigGiftBag = texts.bigGiftBag;
}

void LoadLocalServerData::EnterGame() {
    // Set before emptyObj wakes, so the watchers it carries find the player already loaded.
    GameData::IsIntoGame = true;
    emptyObj->SetActive(true);
    MyTool::CloseUIPanel(UIPanelName::loadingPanel);
    MyTool::OpenUIPanel(UIPanelName::startPanel);
    Log::Info("设备唯一ID：{}", GameData::deviceOnlyLogo);
    testTxt->SetText(GameData::deviceOnlyLogo);
}

// Already here, because a payment that is confirmed now still needs the screens of its step.
void LoadLocalServerData::OnQuit() {
    GameData::CloseAllThread();
}

// May follow OnQuit: the first close has emptied the save queue and joined the workers, so a
// repeat has nothing left to wait for unless new work was started.
void LoadLocalServerData::OnHide() {
    GameData::CloseAllThread();
}

void LoadLocalServerData::OnDestroy() {
    GameData::CloseAllThread();
}

}  // namespace quorix
