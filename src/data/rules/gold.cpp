/*
 * Keeps the gold balance in curGoldNumTemp and ties a payment to a save of it. Pay checks the
 * price and parks the paid step in goldSaveCallBack, UpdateGold takes it out and lowers the
 * balance, and SavePayment runs it once the save is confirmed or refunds the price.
 * waitingPayments blocks a second payment meanwhile, and goldChanged marks a balance for which no
 * save has been started.
 */
#include <algorithm>
#include <utility>

#include "data/player/saturate.h"
#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "framework/messages/message_factory.h"
#include "net/client/greeter_client.h"
#include "net/client/save_keys.h"

namespace quorix {
namespace {

int waitingPayments = 0;
bool goldChanged = false;

void StartGoldSave(std::function<void(bool confirmed)> settled) {
    // Until the sign-in has loaded the gold, the pending amount is a 0 that would wipe the stored one.
    if (!GameData::IsIntoGame) {
        Log::Info("服务器数据保存失败");
        if (settled) settled(false);
        return;
    }
    // Cleared before the save starts, so a change made while it runs sets the flag again and is
    // not lost.
    goldChanged = false;
    GreeterClient::StartSave(GameData::deviceOnlyLogo, save_key::kGold,
                             std::to_string(GameData::curGoldNumTemp), false, GameData::SaveUserGoldNum,
                             std::move(settled));
}

void SavePayment(int price, Action paidStep) {
    // Counted first, because before the sign-in StartGoldSave settles with false inside the call.
    ++waitingPayments;
    StartGoldSave([price, paidStep = std::move(paidStep)](bool confirmed) {
        --waitingPayments;
        if (confirmed) {
            paidStep();
        } else {
            // With a save of its own: a later one may have stored the deduction, or this one after all.
            GameData::Refund(price);
        }
    });
}

}  // namespace

void GameData::UpdateGold(int gold, bool dataIsSave) {
    const bool isPayment = gold <= 0 && dataIsSave;
    Action paidStep = isPayment ? std::exchange(goldSaveCallBack, nullptr) : nullptr;
    // A price of 0 leaves nothing to store, so the paid step runs at once.
    if (gold == 0) {
        if (paidStep) paidStep();
        return;
    }

    const int before = std::max(curGoldNumTemp, 0);
    curGoldNumTemp = std::max(SaturatingSum(before, gold), 0);
    goldChanged = true;
    if (paidStep) {
        // The refund is what really left the balance: with 30 gold and a change of -50 it is 30,
        // not 50.
        SavePayment(before - curGoldNumTemp, std::move(paidStep));
    } else if (dataIsSave) {
        SaveUserGoldNum();
    }
}

void GameData::SaveUserGoldNum() {
    StartGoldSave({});
}

bool GameData::Pay(int price, Action paidStep) {
    if (IsPaymentWaiting()) {
        ShowRedToast("上一笔交易还在处理中，请稍候");
        return false;
    }
    if (price > curGoldNumTemp) {
        ShowRedToast("金币不足");
        return false;
    }
    goldSaveCallBack = std::move(paidStep);
    UpdateGold(-std::max(price, 0), true);
    return true;
}

bool GameData::IsPaymentWaiting() {
    return waitingPayments > 0;
}

bool GameData::HasUnsavedGold() {
    return goldChanged;
}

void GameData::ResetGold() {
    curGoldNum = curGoldNumTemp = waitingPayments = 0;
    goldIsSave = goldChanged = false;
    goldSaveCallBack = nullptr;
}

}  // namespace quorix
