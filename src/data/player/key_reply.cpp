/*
 * Asks the server for one key and keeps its reply code beside the value, so that callers can tell
 * a missing value from a failed call.
 */
#include "data/player/key_reply.h"

#include "framework/const_data.h"
#include "net/client/greeter_client.h"
#include "net/client/save_keys.h"

namespace quorix {

KeyReply KeyReply::Fetch(const std::string& deviceId, const std::string& key) {
    KeyReply reply;
    reply.code = GreeterClient::GetUserData(deviceId, key, reply.value);
    return reply;
}

bool KeyReply::IsAnswered() const {
    return code == kReplySuccess || code == kReplyFailure;
}

KeyReply FetchNickNameMark(const std::string& deviceId) {
    return KeyReply::Fetch(deviceId, save_key::kDefaultNickName);
}

// An answered "" or "0" brings in the guest name and an answered "1" keeps the current one.
// Without an answer the name stays, since nothing is known about the choice.
void ApplyGuestNameRule(std::string& nickName, const KeyReply& nickNameMark) {
    const bool chosen = !nickNameMark.value.empty() && nickNameMark.value != "0";
    if (nickNameMark.IsAnswered() && !chosen) nickName = ConstData::userDefaultNickName;
}

}  // namespace quorix
