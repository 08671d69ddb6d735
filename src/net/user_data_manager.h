/// Stamps the loaded profile with the network date once per run: that marks a new player as known, starts
/// the arena's new day and starts the counter of the shop's period.
#pragma once

#include "engine/scene/component.h"
#include "net/network_date.h"

namespace quorix {

struct UserInfo;

class UserDataManager : public Component {
public:
    static inline Handle<UserDataManager> dataInstance;
    static UserDataManager& Instance() { return *dataInstance; }
    static UserInfo& GetUserInfo();

    /// Starts the stamp that is due, if the network is reachable.
    void GetLoginGameData();
    void FirstLoginInit();
    void EachLoginInit();

    void OnCreate() override { dataInstance = this; }
    void OnUpdate() override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    void FinishFirstLogin(DateTime networkDate);
    static void FinishEachLogin(DateTime networkDate);

    bool getIsGetLoginGameData = false;
    bool startFirstLogin = true;
    NetworkDate userDataThread_FirstLogin;
    NetworkDate userDataThread_EachLogin;
};

}  // namespace quorix
