/// Small hand tests of the ad service and the timer. They run in any build whose scene carries them.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace quorix {

class Button;
class Text;

/// A button that flips `GameData::IsTest`.
class AdSetting : public Component {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;

    Handle<Button> adSettingBtn;
    Handle<Text> showTxt;
};

/// Loads and shows one rewarded video, by default that of the test slot.
class AdSlotTest : public Component {
public:
    AdSlotTest();
    void Bind(Fields& fields) override;
    void OnStart() override;

    void CallBack() { isAward = true; }
    void GetAward() const;

    Handle<Button> showBtn;
    Handle<Button> loadBtn;
    std::string AdId;
    bool isAward = false;
};

/// Logs a line five seconds after it starts.
class WaitTimeManagerTest : public Component {
public:
    void OnStart() override;
};

}  // namespace quorix
