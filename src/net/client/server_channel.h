/// The run's one gRPC channel and its stub, shared by all threads.
#pragma once

#include <string>

namespace Quorix {
class HelloRequest;
}

namespace quorix {

enum class ServerMethod {
    WeiChatLogin,
    GetUserInfo,
    SetUserInfo,
    OperateMonsterData,
    OperateShopData,
    FindEnemy,
    FindOtherEnemy,
    GetRankInfoByTime,
    GetRankInfoByRank,
    SetPKResult,
};

struct ServerReply {
    /// False when the call failed in transport; `message` then says why and `ret` is empty.
    bool answered = false;
    std::string ret;
    std::string message;
};

class ServerChannel {
public:
    /// Does not contact the server.
    static void Open(const std::string& host, const std::string& port);
    static void Close();
    static bool IsOpen();

    /// Blocks without a deadline, until the reply comes or the calling worker is aborted.
    static ServerReply Call(ServerMethod method, const Quorix::HelloRequest& request);
};

}  // namespace quorix
