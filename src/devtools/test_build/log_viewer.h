#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace quorix {

class Button;
class Text;

/// Keeps a text filled with the latest lines of the log.
class LogViewer : public Component {
public:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

    Handle<Text> lines;
    int mostLines = 80;

private:
    uint64_t linesSeen_ = 0;
};

/// The button that opens the log viewer. A release build hides it.
class DeviceViewDebugLog : public Component {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    Handle<Button> OpenLog;
    Handle<GameObject> mReporter;
};

}  // namespace quorix
