/// What each call of the protocol does, apart from the transport. A call returns the reply's message;
/// it throws BadRequest for the failure code and anything else for the server-error code.
#pragma once

#include <string>

namespace Quorix {
class HelloRequest;
}

namespace quorix::server {

class GameStore;

class GameCalls {
public:
    using Request = Quorix::HelloRequest;

    GameCalls(GameStore& store, bool acceptWeChatLogins)
        : store_(store), acceptWeChatLogins_(acceptWeChatLogins) {}

    std::string WeiChatLogin(const Request& request);
    std::string GetUserInfo(const Request& request);
    std::string SetUserInfo(const Request& request);
    std::string OperateMonsterData(const Request& request);
    std::string OperateShopData(const Request& request);
    std::string FindEnemy(const Request& request);
    std::string GetRankInfoByTime(const Request& request);
    std::string GetRankInfoByRank(const Request& request);
    std::string SetPKResult(const Request& request);
    std::string Unsupported(const Request& request);

private:
    GameStore& store_;
    bool acceptWeChatLogins_;
};

}  // namespace quorix::server
