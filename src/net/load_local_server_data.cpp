#include "net/load_local_server_data.h"

#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "framework/my_tool.h"
#include "net/client/greeter_client.h"

namespace quorix {
namespace {

constexpr int kStartUpFrameRate = 45;

}  // namespace

QUORIX_COMPONENT(LoadLocalServerData);

void LoadLocalServerData::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, emptyObj, testTxt, everyDataLoadTimeCd, serverInitCdTime);
}

void LoadLocalServerData::OnCreate() {
    dataInstance = this;
    GameData::deviceOnlyLogo = MyTool::GetDeviceOnlyLogo();
    Log::Info("设备ID=={}", GameData::deviceOnlyLogo);
}

void LoadLocalServerData::OnStart() {
    MyTool::SettingCurrentFps(kStartUpFrameRate);
}

void LoadLocalServerData::OnUpdate() {
    OpenChannelWhenPossible();
    if (const auto texts = dataIsOver.Take().value_or(std::nullopt)) {
        ParsingLoadData(*texts);
        EnterGame();
    }
}

void LoadLocalServerData::OpenChannelWhenPossible() {
    if (!MyTool::IsNetworkReachability() || GameData::deviceOnlyLogo.empty()) return;
    if (serverInitIsSuccess) {
        serverInitCdTimer = 0;
    } else if (!startInitServer) {
        RequestService(ConstData::CurEsc(), ConstData::CurServerPort);
        startInitServer = true;
    }
}

void LoadLocalServerData::RequestService(const std::string& addressIP, const std::string& port) {
    GameData::StartWorker([addressIP, port] { GreeterClient::InitServer(addressIP, port); });
}

void LoadLocalServerData::ConfirmRequestService() {
    if (!serverInitIsSuccess || dataIsOver.IsPending() || GameData::IsIntoGame) return;
    dataIsOver.Start([device = GameData::deviceOnlyLogo, retrySeconds = everyDataLoadTimeCd] {
        return SignIn(device, retrySeconds).Run();
    });
}

// A record that cannot be read throws, which leaves the overlay up and the stored texts as they are.
void LoadLocalServerData::ParsingLoadData(const PlayerTexts& texts) {
    GameData::firstIntoArean = texts.isNew;

    Log::Info("解析数据 玩家数据：{}", texts.profile);
    SaveData::Instance().GetUserData().ReadRemoteServerInfos(texts.profile, texts.nickNameMark);
    for (const std::string& page : texts.cardPages) {
        Log::Info("解析数据 玩家卡牌数据：{}", page);
        SaveData::Cards().ReadRemoteServerInfos(page);
    }
    SaveData::Cards().FinishLoad();
    Log::Info("解析数据 玩家蛋数据：{}", texts.eggs);
    SaveData::Eggs().ReadRemoteServerInfos(texts.eggs);
    Log::Info("解析数据 玩家商城数据：{}", texts.shop);
    SaveData::Shop().ReadRemoteServerInfos(texts.shop);

    if (const auto gold = TryParseInt(texts.gold)) GameData::curGoldNum = GameData::curGoldNumTemp = *gold;
    GameData::bigGiftBag = texts.bigGiftBag;
}

void LoadLocalServerData::EnterGame() {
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

void LoadLocalServerData::OnHide() {
    GameData::CloseAllThread();
}

void LoadLocalServerData::OnDestroy() {
    GameData::CloseAllThread();
}

}  // namespace quorix
