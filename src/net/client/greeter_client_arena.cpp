// The calls of the arena and of the ranking.

#include <myrpc.pb.h>

#include <mutex>

#include "engine/core/log.h"
#include "net/client/greeter_client.h"
#include "net/client/save_queue.h"
#include "net/client/server_channel.h"
#include "net/client/worker.h"

namespace quorix {
namespace {

/// Match reports take their turn among the saves, but have no key and are not repeated.
constexpr char kMatchReportRecord[] = "PKResult";

/// Several searches can be under way at once, so the text needs a lock beside its flag.
std::mutex opponentMutex;
// Read and written under opponentMutex. Clearing areanResult does not empty it, so the flag and
// not the text tells whether an opponent is held.
std::string AreanBackInfo;

// Fills in the player, which each call here needs. The callers add their own fields to the result.
Quorix::HelloRequest RequestAbout(const std::string& deviceId) {
    Quorix::HelloRequest request;
    request.set_weichatcode(deviceId);
    return request;
}

// Runs on a worker. An opponent already held ends the search before any call is made, so the flag
// has to be cleared before a new one can be fetched.
void FetchOpponent(ServerMethod method, const Quorix::HelloRequest& request, const char* successText) {
    if (GreeterClient::areanResult) return;
    const ServerReply reply = ServerChannel::Call(method, request);
    // An aborted search must leave the text and the flag alone, since Disconnect may be resetting
    // the client.
    if (Worker::IsAborted()) return;
    if (reply.ret == kReplySuccess) {
        const std::scoped_lock lock(opponentMutex);
        AreanBackInfo = reply.message;
        Log::Info("{}{}", successText, reply.message);
    } else if (reply.answered) {
        Log::Info("拉取匹配玩家组队阵容数据信息 失败  reply.Ret {}", reply.ret);
    } else {
        Log::Info("拉取匹配玩家组队阵容数据信息 错误  {}", reply.message);
    }
    // Raised only after the text has been stored, so a reader that sees true because of this
    // search finds its opponent in place.
    GreeterClient::areanResult = reply.ret == kReplySuccess;
}

// The result becomes the save's confirmation. As the Save carries no repeat, a false leaves
// nothing in the queue's failures and shows only in the log.
bool SendMatchReport(const Quorix::HelloRequest& request) {
    const ServerReply reply = ServerChannel::Call(ServerMethod::SetPKResult, request);
    if (reply.ret == kReplySuccess) {
        Log::Info("PK 结果数据传输成功=== 分数变化==={}", reply.message);
    } else if (reply.answered) {
        Log::Info("PK 结果数据传输失败===reply.Ret=={}", reply.ret);
    } else {
        Log::Error("结果数据传输错误 {}", reply.message);
    }
    return reply.ret == kReplySuccess;
}

}  // namespace

// Returns a copy made under the lock, so the caller can go on reading it while another search
// replaces the text.
std::string GreeterClient::GetAreanBackInfo() {
    const std::scoped_lock lock(opponentMutex);
    return AreanBackInfo;
}

void GreeterClient::FindEnemy(const std::string& deviceId) {
    // The request is built on the calling thread and captured by value, because the deviceId
    // reference may no longer be valid when the worker runs.
    WorkerRegistry::StartWorker([request = RequestAbout(deviceId)] {
        FetchOpponent(ServerMethod::FindEnemy, request, "拉取匹配玩家组队阵容数据信息 成功  ");
    });
}

// Works like FindEnemy, but also names the last opponent. With areanResult still true it would
// return without asking the server.
void GreeterClient::FindOtherEnemy(const std::string& deviceId, const std::string& LastEnemyDeviceId) {
    Quorix::HelloRequest request = RequestAbout(deviceId);
    request.set_lastenemyuid(LastEnemyDeviceId);
    WorkerRegistry::StartWorker([request] {
        FetchOpponent(ServerMethod::FindOtherEnemy, request, "拉取匹配玩家组队阵容数据信息 换一个成功===");
    });
}

void GreeterClient::SetPKResult(const std::string& deviceId, const std::string& areanDeviceId,
                                const std::string& pkResult, const std::string& areanTeamInfos,
                                const std::string& selfTeamInfos) {
    Quorix::HelloRequest request = RequestAbout(deviceId);
    request.set_uid(areanDeviceId);
    request.set_result(pkResult);
    request.set_enemyfightteam(areanTeamInfos);
    request.set_myfightteam(selfTeamInfos);
    // The queue's worker sends the report after the saves already under way, so this returns
    // before the server has seen the result.
    SaveQueue::Start({.record = kMatchReportRecord, .send = [request] { return SendMatchReport(request); }});
}

// Blocks until the call ends. True needs both an accepted reply and some text: a reply of "0" with
// an empty message gives false. On false, backInfo is empty and not left over from an earlier
// query.
bool GreeterClient::GetRankInfoByRank(const std::string& deviceId, const std::string& Rank1,
                                      const std::string& Rank2, std::string& backInfo) {
    backInfo.clear();
    Quorix::HelloRequest request = RequestAbout(deviceId);
    request.set_rank1(Rank1);
    request.set_rank2(Rank2);
    ServerReply reply = ServerChannel::Call(ServerMethod::GetRankInfoByRank, request);
    if (!reply.answered) {
        Log::Info("获取排名数据错误 {}", reply.message);
    } else if (reply.ret == kReplySuccess) {
        // The message is moved out, so from here on the log line and the result look at backInfo.
        backInfo = std::move(reply.message);
        Log::Info("Rank 获取排名数据 {}===reply.Ret=={}", backInfo.empty() ? "空 失败" : "成功", reply.ret);
    } else {
        Log::Info("Rank 获取排名数据 {}===reply.Ret=={}", reply.ret == kReplyFailure ? "失败" : "错误",
                  reply.ret);
    }
    return !backInfo.empty();
}

// Blocks as well, but judges by the code alone: a reply of "0" with an empty message gives true
// here, where GetRankInfoByRank gives false. A caller must therefore allow for an empty
// selfRankInfo.
bool GreeterClient::GetRankInfoByTime(const std::string& deviceId, const std::string& timeSpan,
                                      std::string& selfRankInfo) {
    selfRankInfo.clear();
    Quorix::HelloRequest request = RequestAbout(deviceId);
    request.set_timestamp(timeSpan);
    ServerReply reply = ServerChannel::Call(ServerMethod::GetRankInfoByTime, request);
    if (!reply.answered) {
        Log::Info("获取自己排名信息数据错误 {}", reply.message);
    } else if (reply.ret == kReplySuccess) {
        selfRankInfo = std::move(reply.message);
        Log::Info("获取自己排名信息成功==={}", selfRankInfo);
    } else {
        Log::Info("获取自己排名信息{}===reply.Ret=={}", reply.ret == kReplyFailure ? "失败" : "错误",
                  reply.ret);
    }
    return reply.ret == kReplySuccess;
}

}  // namespace quorix
