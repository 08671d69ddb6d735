#pragma once

#include <gmock/gmock.h>

#include "framework/const_data.h"
#include "framework/settings.h"
#include "net/client/greeter_client.h"
#include "net/client/save_queue.h"
#include "net/client/signals.h"
#include "net/client/worker.h"
#include "support/server/test_server.h"

namespace quorix {

/// The client, without any scene, connected to a server of its own as the device "me".
class ConnectedClient : public testing::Test {
protected:
    static constexpr double kPatience = 60;

    ConnectedClient() {
        PlayerSignals::deviceOnlyLogo = "me";
        settings::UseServer("127.0.0.1", server.Port());
        GreeterClient::InitServer(ConstData::CurEsc(), ConstData::CurServerPort);
        WaitForWorkers();
    }
    ~ConnectedClient() override {
        server.Mend();
        GreeterClient::Disconnect();
    }

    static void WaitForWorkers() {
        ASSERT_TRUE(WorkerRegistry::WaitForAllThreads(kPatience));
        SaveQueue::Settle();
    }

    TestServer server{{.acceptWeChatLogins = true}};
};

}  // namespace quorix
