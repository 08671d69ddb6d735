/*
 * Stores values of any type in one static map shared by all callers. Setting and getting both pass
 * through `CheckKey`, which fills the key list on first use and logs a key that is not in it.
 */
#include "devtools/samples/temp_message.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace quorix {

void TempMessage::getAllKey() {
    keyList.insert(keyList.end(), {TempMsgKey::TEST, TempMsgKey::SCENE_MESSAGE_TIP_INFO,
                                   TempMsgKey::GENERATE_GYRO_INFO, TempMsgKey::BATTLE_INFO});
}

void TempMessage::Set(const std::string& strKey, std::any objValue) {
    if (CheckKey(strKey)) msgDict[strKey] = std::move(objValue);
}

std::any TempMessage::Get(const std::string& strKey, const std::any&) {
    // A valid key that was never set gains an empty entry here, and the caller gets an empty
    // value.
    return CheckKey(strKey) ? msgDict[strKey] : std::any{};
}

bool TempMessage::CheckKey(const std::string& strKey) {
    if (keyList.empty()) getAllKey();
    if (std::ranges::count(keyList, strKey) > 0) return true;
    Log::Error("TempMsgKey 不存在对应的Key值{}", strKey);
    return false;
}

void TempMessage::ReportWrongType(const std::string& strKey, const std::type_info& held,
                                  const std::type_info& wanted) {
    Log::Error("TempMessage Key值为{} 对应类型为{} 但是获取类型为{}", strKey, TypeName(held),
               TypeName(wanted));
    Log::Error("{}", std::bad_any_cast().what());
}

}  // namespace quorix
