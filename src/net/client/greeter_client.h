/// The one gateway to the game server. No wrapper throws; each works from any thread, and fails like an
/// unreachable server while there is no channel. The component passes on readiness and fatal failures.
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "net/client/reply_code.h"

namespace quorix {

class GreeterClient : public Component {
public:
    static inline GreeterClient* greeterClientInstance = nullptr;
    /// A stub exists for the configured address. It does not mean that the server has answered.
    static inline std::atomic<bool> serverInitIsSuccess = false;
    /// A save failed in a way that ends the game with the server-error dialog.
    static inline std::atomic<bool> tipQitIs = false;
    /// An opponent is held in GetAreanBackInfo(). The arena clears it before a new search.
    static inline std::atomic<bool> areanResult = false;

    static GreeterClient* Instance() { return greeterClientInstance; }
    static bool GetServerInitIsSuccess() { return serverInitIsSuccess; }
    static bool GetAreanResult() { return areanResult; }
    static void SetAreanResult(bool held) { areanResult = held; }
    static std::string GetAreanBackInfo();

    // Channel set-up. It happens on a worker and ends with serverInitIsSuccess.
    static void InitServer(const std::string& addressIP, const std::string& port);
    static void CreateChannel(const std::string& addressIP, const std::string& port);
    static void RequestServer(const std::string& addressIP, const std::string& port);
    static bool ConfirmIpAddress(const std::string& IpAdress);
    /// Ends every worker and returns the client to its state before InitServer.
    static void Disconnect();

    // Blocking calls. Those that return text return a reply code.
    static std::string GetUserDataInfo(const std::string& deviceId, const std::string& keyStr,
                                       std::string& backDataInfo);
    static std::string GetUserData(const std::string& deviceId, const std::string& keyStr,
                                   std::string& getDataInfo);
    static std::string SetUserInfo(const std::string& deviceId, const std::string& keyStr,
                                   const std::string& valueStr, bool tipIs);
    /// SetUserInfo, then the outcome hooks of the key. Call it from the `send` of a Save to keep the order.
    static std::string SaveUserData(const std::string& deviceId, const std::string& keyStr,
                                    const std::string& valueStr, bool tipIs);
    static bool GetRankInfoByRank(const std::string& deviceId, const std::string& Rank1,
                                  const std::string& Rank2, std::string& backInfo);
    static bool GetRankInfoByTime(const std::string& deviceId, const std::string& timeSpan,
                                  std::string& selfRankInfo);
    static void GetServiceFallPrizeInfo(const std::string& deviceId, const std::string& cardId,
                                        const std::string& cardRare, std::string& backInfo);

    // Writes that return at once and take their turn in the SaveQueue. `repeat` and `settled` are a Save's.

    /// SaveUserData of one key. Without `repeat`, a failed save is repeated with the same text.
    static void StartSave(const std::string& deviceId, const std::string& keyStr, const std::string& valueStr,
                          bool tipIs, std::function<void()> repeat = {},
                          std::function<void(bool confirmed)> settled = {});
    static void OperateMonsterData(const std::string& setValue, const std::string& operateIndex,
                                   const std::string& dataIndex, std::function<void()> repeat = {});
    static void OperateShopData(const std::string& setValue, std::function<void()> repeat = {});
    static void SetPKResult(const std::string& deviceId, const std::string& areanDeviceId,
                            const std::string& pkResult, const std::string& areanTeamInfos,
                            const std::string& selfTeamInfos);

    // Requests that return at once and run on a worker.

    /// `callback` gets the reply of an accepted login, on the worker.
    static void WxLogin(const std::string& wxToken, const std::string& deviceId,
                        std::function<void(const std::string&)> callback);
    static void FindEnemy(const std::string& deviceId);
    static void FindOtherEnemy(const std::string& deviceId, const std::string& LastEnemyDeviceId);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static void OpenChannel(const std::string& addressIP, const std::string& port);

    bool startInit = false;
    bool showQuitTipIs = false;
};

}  // namespace quorix
