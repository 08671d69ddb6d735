/// The server's answer for one key, and the guest-name rule that depends on such an answer.
#pragma once

#include <string>

namespace quorix {

struct KeyReply {
    std::string code;
    std::string value;

    /// Blocks until the server answers.
    static KeyReply Fetch(const std::string& deviceId, const std::string& key);

    /// The server gave the value, or said that there is none.
    bool IsAnswered() const;
};

/// Blocks to read the player's key "DefaultNickName".
KeyReply FetchNickNameMark(const std::string& deviceId);
/// Replaces the name by the guest's when the server says that the player has not chosen one.
void ApplyGuestNameRule(std::string& nickName, const KeyReply& nickNameMark);

}  // namespace quorix
