/*
 * Builds each path from the data folder on every call; GAME_DATA ends in a slash so that the user
 * paths can append a name directly, while they and BACK_DATA end without one.
 */
#include "framework/serialization/assets_path.h"

#include "engine/platform/application.h"

namespace quorix::AssetsPath::PersPath {

std::string BACK_DATA() {
    return Application::DataFolder() + "/BackUpData";
}

std::string GAME_DATA() {
    return Application::DataFolder() + "/GameData/";
}

std::string USER_DATA() {
    return GAME_DATA() + "UserData";
}

std::string USER_EGG_DATA() {
    return GAME_DATA() + "UserEggData";
}

std::string USER_MONSTER_DATA() {
    return GAME_DATA() + "UserMonsterData";
}

std::string USER_SHOP_DATA() {
    return GAME_DATA() + "UserShopData";
}

}  // namespace quorix::AssetsPath::PersPath
