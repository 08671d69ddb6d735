/// A sample board of values under a fixed set of keys.
#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quorix {

// A key added here must also go into `getAllKey`, or `Set` and `Get` will refuse it.
struct TempMsgKey {
    // Lookups compare the text, not the constant's name, so passing "TEST" itself is refused.
    static constexpr const char* TEST = "WEALTH_SHOW_INFO";
    static constexpr const char* SCENE_MESSAGE_TIP_INFO = "SCENE_MESSAGE_TIP_INFO";
    static constexpr const char* GENERATE_GYRO_INFO = "GENERATE_GYRO_INFO";
    static constexpr const char* BATTLE_INFO = "BATTLE_INFO";
};

/// The fields of a battle message.
struct TempMsgValue {
    static constexpr const char* place_id = "place_id";
    // The text has no underscore, unlike the name, so use the constant.
    static constexpr const char* battle_type = "battletype";
    static constexpr const char* point_position = "point_position";
    static constexpr const char* direction = "direction";
    static constexpr const char* magnitude = "magnitude";
    static constexpr const char* player_gyroId_1 = "player_gyroId_1";
    static constexpr const char* player_gyroId_2 = "player_gyroId_2";
    static constexpr const char* player_gyroId_3 = "player_gyroId_3";
    static constexpr const char* enemy_gyroId_1 = "enemy_gyroId_1";
    static constexpr const char* enemy_gyroId_2 = "enemy_gyroId_2";
    static constexpr const char* enemy_gyroId_3 = "enemy_gyroId_3";
    static constexpr const char* winner = "winner";
    static constexpr const char* loser = "loser";
    static constexpr const char* battle_time = "battle_time";
};

/// An unknown key and a wrong type are logged. Both getters give nothing then, never the default.
class TempMessage {
public:
    static void getAllKey();
    // Replaces an earlier value; under an unknown key the value is dropped.
    static void Set(const std::string& strKey, std::any objValue);
    static std::any Get(const std::string& strKey, const std::any& defaultValue = {});

    // `T` is deduced from the default, so passing 0 asks for an `int`. The call below has one
    // argument, from which `T` cannot be deduced, and so reaches the untyped getter.
    template <class T>
    static std::optional<T> Get(const std::string& strKey, const T& /*defaultValue*/) {
        const std::any value = Get(strKey);
        // The pointer form gives null on a mismatch instead of throwing. Types must match exactly:
        // a stored `int` is not found as a `float`.
        if (const T* typed = std::any_cast<T>(&value)) return *typed;
        // An empty value means an unset key or one that `CheckKey` has already logged, so there is
        // no type to report.
        if (value.has_value()) ReportWrongType(strKey, value.type(), typeid(T));
        return std::nullopt;
    }

private:
    static bool CheckKey(const std::string& strKey);
    static void ReportWrongType(const std::string& strKey, const std::type_info& held,
                                const std::type_info& wanted);

    static inline std::map<std::string, std::any> msgDict;
    // Empty until the first check, which is the signal to fill it.
    static inline std::vector<std::string> keyList;
};

}  // namespace quorix
