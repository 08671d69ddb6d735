#pragma once

#include "engine/scene/component.h"

namespace quorix {

class UserInfo;
struct UserEggInfos;
struct UserMonsterInfos;

/// Cheats on the player's data, for buttons to call. A release build disables it, and its buttons with it.
class ModifyTest : public Component {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow() override { InitAllUserInfo(); }

    void InitAllUserInfo();
    void InitUserInfo() { InitAllUserInfo(); }
    void SaveUserInfo() const;
    void SaveUserMonsterEggInfo() const;
    void SaveUserMonsterInfo() const;
    void CreateAGroupMonster(int star, int end) const;
    void UpMonsterLv(int value) const;
    void UpSkillLv(int value) const;
    void LogDebug() const;
    void AddExp() const;

    UserInfo* userInfo = nullptr;
    quorix::UserEggInfos* UserEggInfos = nullptr;
    quorix::UserMonsterInfos* UserMonsterInfos = nullptr;
};

}  // namespace quorix
