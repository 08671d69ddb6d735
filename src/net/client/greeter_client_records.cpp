// The calls that sign a player in and that read and write the keyed records.

#include <myrpc.pb.h>

#include "engine/core/log.h"
#include "net/client/greeter_client.h"
#include "net/client/save_keys.h"
#include "net/client/save_queue.h"
#include "net/client/server_channel.h"
#include "net/client/signals.h"
#include "net/client/worker.h"

namespace quorix {
namespace {

// The log texts for the three outcomes of a batch, which let SendBatch serve both the cards and
// the shop.
struct BatchLogTexts {
    const char* applied;
    const char* refused;
    const char* unanswered;
};

constexpr BatchLogTexts kCardBatchTexts{"操作信息 正确  数据修改成功：setValue：", "操作信息 错误  数据：",
                                        "操作怪物卡牌数据错误 "};
constexpr BatchLogTexts kShopBatchTexts{"操作信息 商城 正确  数据修改成功：setValue：",
                                        "操作信息 商城 错误  数据：", "操作商城数据错误 "};

/// Counts a failed save.
void ListenerServiceState() {
    // Failures from before the player has entered the game are left out of the count.
    if (PlayerSignals::IsIntoGame) ++ServiceSignals::serviceSaveDataFailTimes;
}

// Called within the save's `send`, so on the worker, and thus before the queue settles the save.
// Keys other than these two need no signal.
void DataSaveSuccessful(const std::string& keyStr) {
    if (keyStr == save_key::kGold) {
        PlayerSignals::goldIsSave = true;
        Log::Info("金币数据保存成功===");
    } else if (keyStr == save_key::kBigGiftBag && BigGiftBagSignals::BigGiftBagCallEvent) {
        BigGiftBagSignals::BigGiftBagSaveResult = true;
    }
}

/// Shows nothing: a failed save is repeated, and ServiceMonitor steps in when several fail.
void DataSaveFailTip(const std::string& /*keyStr*/) {}

/// The step that waits for a gold save is dropped by that save's `settled`, on the main thread.
void DataSaveFail(const std::string& keyStr) {
    // Written whether or not BigGiftBagCallEvent is set, so a failure does not leave an earlier
    // true standing.
    if (keyStr == save_key::kBigGiftBag) BigGiftBagSignals::BigGiftBagSaveResult = false;
    DataSaveFailTip(keyStr);
}

// The result becomes the save's confirmation, so anything but an accepted reply must give false.
bool SendBatch(ServerMethod method, const Quorix::HelloRequest& request, const BatchLogTexts& texts) {
    const ServerReply reply = ServerChannel::Call(method, request);
    // An abort says nothing about the server, so it neither counts as a service failure nor raises
    // tipQitIs. The batch still ends unconfirmed.
    if (Worker::IsAborted()) return false;
    const std::string& batch = request.setvalue();
    if (reply.ret == kReplySuccess) {
        Log::Info("{}{}  数据长度：{}", texts.applied, batch, batch.size());
        return true;
    }
    if (!reply.answered) {
        ListenerServiceState();
        Log::Info("{}{}", texts.unanswered, reply.message);
        // A batch without an answer always raises the flag that leads to the quit dialog, whereas
        // SetUserInfo leaves this to its tipIs.
        GreeterClient::tipQitIs = true;
    } else if (reply.ret == kReplyFailure || reply.ret == kReplyServerError) {
        // Both codes mean a refusal, but only "2" is held against the service. A "1" is logged
        // without being counted.
        if (reply.ret == kReplyServerError) ListenerServiceState();
        Log::Info("{}{}", texts.refused, batch);
    }
    return false;
}

// The player's ID is read when the batch is built, not when it is sent, so a batch that waits in
// the queue keeps the player it was made for.
Quorix::HelloRequest BatchRequest(const std::string& setValue) {
    Quorix::HelloRequest request;
    request.set_weichatcode(PlayerSignals::deviceOnlyLogo);
    request.set_setvalue(setValue);
    return request;
}

// Names a record for reading. SetUserInfo adds the value to make it a write.
Quorix::HelloRequest RecordRequest(const std::string& deviceId, const std::string& keyStr) {
    Quorix::HelloRequest request;
    request.set_weichatcode(deviceId);
    request.set_keystr(keyStr);
    return request;
}

}  // namespace

void GreeterClient::WxLogin(const std::string& wxToken, const std::string& deviceId,
                            std::function<void(const std::string&)> callback) {
    Quorix::HelloRequest request;
    request.set_wxtoken(wxToken);
    request.set_deviceid(deviceId);
    WorkerRegistry::StartWorker([request, callback = std::move(callback)] {
        const ServerReply reply = ServerChannel::Call(ServerMethod::WeiChatLogin, request);
        // Keeps the callback from running for a client that is being shut down.
        if (Worker::IsAborted()) return;
        if (!reply.answered) {
            Log::Info("WxLogin Exception  {}", reply.message);
        } else if (reply.ret != kReplySuccess) {
            Log::Info("WxLogin 失败  reply.Ret {}  {}  {}", reply.ret, request.deviceid(), reply.message);
        } else {
            Log::Info("WxLogin 成功  {}", reply.message);
            // Reached only by an accepted login. The other outcomes are just logged, so the caller
            // gets no word of them and must not wait for the callback alone.
            if (callback) callback(reply.message);
        }
    });
}

// Blocks, and reduces each outcome to one of three codes. "1" is returned only when the server
// itself sent it, so that an outage is not taken for a player without a record. Whenever the code
// is not "0", backDataInfo is empty.
std::string GreeterClient::GetUserDataInfo(const std::string& deviceId, const std::string& keyStr,
                                           std::string& backDataInfo) {
    backDataInfo.clear();
    if (!ServerChannel::IsOpen()) {
        Log::Info("错误信息 Greeter.GreeterClient client 创建失败");
        return kReplyServerError;
    }
    ServerReply reply = ServerChannel::Call(ServerMethod::GetUserInfo, RecordRequest(deviceId, keyStr));
    // Not kReplyFailure, which would claim that nothing is stored under the key.
    if (Worker::IsAborted()) return kReplyServerError;
    if (!reply.answered) {
        Log::Error("错误信息 数据获取错误 {}", reply.message);
        return kReplyServerError;
    }
    if (reply.ret != kReplySuccess) {
        Log::Info("错误信息 数据获取失败 reply.Ret：{}  Key：{}", reply.ret, keyStr);
        // A code outside the known three counts as a server error: "1" stays "1", while "7" would
        // become "2".
        return reply.ret == kReplyFailure ? kReplyFailure : kReplyServerError;
    }
    backDataInfo = std::move(reply.message);
    Log::Info("正确信息 设备ID=={}==数据获取成功 Key：{}  数据长度：{}   Value：{}", deviceId, keyStr,
              backDataInfo.size(), backDataInfo);
    return kReplySuccess;
}

std::string GreeterClient::GetUserData(const std::string& deviceId, const std::string& keyStr,
                                       std::string& getDataInfo) {
    return GetUserDataInfo(deviceId, keyStr, getDataInfo);
}

// Blocks, and sends the whole value of one key. It runs no outcome hooks, which SaveUserData adds.
std::string GreeterClient::SetUserInfo(const std::string& deviceId, const std::string& keyStr,
                                       const std::string& valueStr, bool tipIs) {
    Log::Info("数据保存正确==={}  Key：{}  Value：{}", deviceId, keyStr, valueStr);
    Quorix::HelloRequest request = RecordRequest(deviceId, keyStr);
    request.set_setvalue(valueStr);
    const ServerReply reply = ServerChannel::Call(ServerMethod::SetUserInfo, request);
    // Returns before the counter and tipQitIs are touched, since the worker was stopped and the
    // server may be well.
    if (Worker::IsAborted()) return kReplyFailure;
    if (!reply.answered) {
        ListenerServiceState();
        Log::Error("{}服务器连接异常 错误信息 数据设置错误 {}", deviceId, reply.message);
        // Only a missing answer can end the game, and only if the caller asked for it. A refusal
        // by the server never raises the flag here.
        if (tipIs) tipQitIs = true;
        return kReplyFailure;
    }
    if (reply.ret == kReplySuccess) {
        Log::Info("正确信息 数据设置成功：Key：{}", keyStr);
        return kReplySuccess;
    }
    Log::Info("错误信息 数据设置失败：Key：{}  reply.Ret：{}", keyStr, reply.ret);
    // Unknown codes go the other way than in GetUserDataInfo: "7" becomes "1" here and is not
    // counted. Only "2" counts against the service.
    if (reply.ret != kReplyServerError) return kReplyFailure;
    ListenerServiceState();
    return kReplyServerError;
}

std::string GreeterClient::SaveUserData(const std::string& deviceId, const std::string& keyStr,
                                        const std::string& valueStr, bool tipIs) {
    // The hooks follow on the same thread, so goldIsSave is already true when `settled` runs for a
    // confirmed gold save.
    std::string code = SetUserInfo(deviceId, keyStr, valueStr, tipIs);
    if (code == kReplySuccess) {
        DataSaveSuccessful(keyStr);
    } else {
        DataSaveFail(keyStr);
    }
    return code;
}

void GreeterClient::StartSave(const std::string& deviceId, const std::string& keyStr,
                              const std::string& valueStr, bool tipIs, std::function<void()> repeat,
                              std::function<void(bool confirmed)> settled) {
    // The default repeat captures copies of the texts and passes no repeat itself, so each further
    // attempt builds its own until one is confirmed. With tipIs false a later attempt cannot raise
    // tipQitIs, and without `settled` the caller hears only of the first.
    if (!repeat) repeat = [=] { StartSave(deviceId, keyStr, valueStr, /*tipIs=*/false); };
    // A whole save, as `partial` is not set. Its confirmation therefore clears an earlier failure
    // noted for the same key.
    SaveQueue::Start(
        {.record = keyStr,
         .send = [=] { return SaveUserData(deviceId, keyStr, valueStr, tipIs) == kReplySuccess; },
         .repeat = std::move(repeat),
         .settled = std::move(settled)});
}

// Unlike StartSave, this makes no default repeat: if `repeat` is empty, a failed batch is not
// noted among the queue's failures and will not be sent again.
void GreeterClient::OperateMonsterData(const std::string& setValue, const std::string& operateIndex,
                                       const std::string& dataIndex, std::function<void()> repeat) {
    Quorix::HelloRequest request = BatchRequest(setValue);
    request.set_operateidx(operateIndex);
    request.set_idx(dataIndex);
    // A batch covers only some of the cards, hence `partial`. If batch A fails with a repeat and
    // batch B is then confirmed, the failure stays noted until a whole save of the cards succeeds.
    SaveQueue::Start(
        {.record = save_key::kCards,
         .send = [request] { return SendBatch(ServerMethod::OperateMonsterData, request, kCardBatchTexts); },
         .repeat = std::move(repeat),
         .partial = true});
}

void GreeterClient::OperateShopData(const std::string& setValue, std::function<void()> repeat) {
    const Quorix::HelloRequest request = BatchRequest(setValue);
    // Takes its turn behind saves already under way, whatever their record. The request is
    // captured by value, since the send happens after this method has returned.
    SaveQueue::Start(
        {.record = save_key::kShop,
         .send = [request] { return SendBatch(ServerMethod::OperateShopData, request, kShopBatchTexts); },
         .repeat = std::move(repeat),
         .partial = true});
}

void GreeterClient::GetServiceFallPrizeInfo(const std::string&, const std::string&, const std::string&,
                                            std::string& backInfo) {
    backInfo.clear();
}

}  // namespace quorix
