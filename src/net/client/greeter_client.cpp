/*
 * Opens the server channel on a worker, and lets the component turn the flags raised by workers
 * into reactions on its own update. InitServer leads through RequestServer to OpenChannel, which
 * ends by writing serverInitIsSuccess for OnUpdate to find. Disconnect undoes this and resets the
 * shared flags.
 */
#include "net/client/greeter_client.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "framework/const_data.h"
#include "framework/messages/message_factory.h"
#include "net/client/server_channel.h"
#include "net/client/signals.h"
#include "net/client/worker.h"

namespace quorix {

QUORIX_COMPONENT(GreeterClient);

void GreeterClient::OnCreate() {
    greeterClientInstance = this;
}

void GreeterClient::OnUpdate() {
    // The flags can stay true over many frames, so each reaction sets a member of its own that
    // keeps it from running again.
    if (!startInit && serverInitIsSuccess) {
        startInit = true;
        BootstrapSignals::serverInitIsSuccess = true;
        Log::Info("服务器请求成功...");
    }
    if (tipQitIs && !showQuitTipIs) {
        showQuitTipIs = true;
        MessageFactory::CreateDilaog("服务器正在维护中...", "服务器异常", DialogResult::Confirm,
                                     Application::Quit);
    }
}

void GreeterClient::OnDestroy() {
    Disconnect();
    greeterClientInstance = nullptr;
}

void GreeterClient::InitServer(const std::string& addressIP, const std::string& port) {
    CreateChannel(addressIP, port);
}

void GreeterClient::CreateChannel(const std::string& addressIP, const std::string& port) {
    try {
        RequestServer(addressIP, port);
    } catch (const std::exception& error) {
        Log::Error("创建 Channel 错误：{}", error.what());
    }
}

void GreeterClient::RequestServer(const std::string& addressIP, const std::string& port) {
    static Worker threadServerRequest;
    threadServerRequest.Abort();
    // The old handle is captured before the assignment replaces it. Joining it first keeps two
    // workers from opening the channel at once, and a request overtaken while it waits finds
    // itself aborted and opens nothing.
    threadServerRequest = WorkerRegistry::StartWorker([addressIP, port, previous = threadServerRequest] {
        previous.Join();
        if (!Worker::IsAborted()) OpenChannel(addressIP, port);
    });
}

void GreeterClient::OpenChannel(const std::string& addressIP, const std::string& port) {
    // This runs on the worker, where the try in CreateChannel cannot catch, as that one covers
    // only the starting of the worker.
    try {
        ServerChannel::Open(addressIP, port);
        serverInitIsSuccess = ConfirmIpAddress(addressIP);
        Log::Info("{} {}", serverInitIsSuccess ? "IpAddress 正确" : "服务器请求失败 IpAddress 错误",
                  addressIP);
        Log::Info("===正常===");
    } catch (const std::exception& error) {
        serverInitIsSuccess = false;
        Log::Error("===异常==={}", error.what());
    }
}

bool GreeterClient::ConfirmIpAddress(const std::string& IpAdress) {
    return IpAdress == ConstData::CurEsc();
}

void GreeterClient::Disconnect() {
    // Workers end before the channel closes and the flags are reset, or one still running could
    // raise a flag again afterwards.
    WorkerRegistry::CloseAllThread();
    ServerChannel::Close();
    serverInitIsSuccess = false;
    tipQitIs = false;
    areanResult = false;
    BootstrapSignals::serverInitIsSuccess = false;
    ServiceSignals::serviceSaveDataFailTimes = 0;
    PlayerSignals::goldIsSave = false;
    PlayerSignals::IsIntoGame = false;
}

}  // namespace quorix
