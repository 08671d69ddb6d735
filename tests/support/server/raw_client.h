/// Speaks the protocol with nothing of the game in between, for the server's tests and benchmarks.
#pragma once

#include <myrpc.pb.h>

#include <map>
#include <memory>
#include <string>

namespace quorix {

class RawClient {
public:
    /// By the names that the protocol gives them.
    using Fields = std::map<std::string, std::string>;

    /// Opens a connection of its own to that loopback port.
    explicit RawClient(int port);
    ~RawClient();

    /// A call that fails in transport has an empty `ret`.
    Quorix::HelloReply Call(const std::string& method, const Fields& fields = {});

    Quorix::HelloReply Get(const std::string& device, const std::string& key) {
        return Call("GetUserInfo", {{"WeiChatCode", device}, {"keyStr", key}});
    }
    Quorix::HelloReply Set(const std::string& device, const std::string& key, const std::string& text) {
        return Call("SetUserInfo", {{"WeiChatCode", device}, {"keyStr", key}, {"setValue", text}});
    }

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

}  // namespace quorix
