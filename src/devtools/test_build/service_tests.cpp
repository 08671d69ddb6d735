/*
 * Three components for trying the reward ads and the timer by hand. Each does its setup in
 * `OnStart`, which attaches the click handlers or starts the wait. The button handles must be
 * filled by then, since `->` on an empty handle throws.
 */
#include "devtools/test_build/service_tests.h"

#include "ads/ad_manager.h"
#include "data/rules/game_data.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/settings.h"
#include "framework/time/wait_time_manager.h"

namespace quorix {

QUORIX_COMPONENT(AdSetting);
QUORIX_COMPONENT(AdSlotTest);
QUORIX_COMPONENT(WaitTimeManagerTest);

void AdSetting::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, adSettingBtn, showTxt);
}

void AdSetting::OnStart() {
    // `this` is also the owner, so the event drops the handler once the component is destroyed.
    adSettingBtn->onClick.Add(this, [this] {
        GameData::IsTest = !GameData::IsTest;
        showTxt->SetText(GameData::IsTest ? "关" : "开");
    });
}

AdSlotTest::AdSlotTest() : AdId(settings::testAdSlot.Get()) {}

void AdSlotTest::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, showBtn, loadBtn, AdId, isAward);
}

void AdSlotTest::OnStart() {
    // `AdId` is read at the click, so a later change to it takes effect.
    showBtn->onClick.Add(this, [this] { AdManager::Instance().ShowReward(AdId); });
    loadBtn->onClick.Add(this, [this] { AdManager::Instance().LoadReward(AdId); });
}

void AdSlotTest::GetAward() const {
    Log::Info("获取 奖励");
}

void WaitTimeManagerTest::OnStart() {
    constexpr float kSeconds = 5;
    WaitTimeManager::WaitTime(kSeconds, [] { Log::Info("等待5秒后回调"); });
}

}  // namespace quorix
