/// Two components that tell kinds of press apart and raise an event for each, for layouts to bind.
#pragma once

#include "engine/scene/fields.h"
#include "engine/ui/pointer.h"

namespace quorix {

class PressListener : public Component,
                      public PointerDownListener,
                      public PointerUpListener,
                      public PointerExitListener,
                      public PointerClickListener {};

/// A press is either long, in game time, or a click.
class LongPressOrClickEventTrigger : public PressListener {
public:
    void Bind(Fields& fields) override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    float durationThreshold = 1;
    BoundEvent onLongPress;
    BoundEvent onClick;

private:
    bool isPointerDown = false;
    bool longPressTriggered = false;
    double timePressStarted = 0;
};

/// Holds, clicks and double clicks, in real time. A click is reported only once no second one can follow.
class ButtonExtension : public PressListener {
public:
    void Bind(Fields& fields) override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    float pressDurationTime = 1;
    /// Otherwise `onPress` is raised in every frame of a hold.
    bool responseOnceByPress = false;
    float doubleClickIntervalTime = 0.5f;
    BoundEvent onDoubleClick;
    BoundEvent onPress;
    BoundEvent onClick;

private:
    bool isDown = false;
    bool isPress = false;
    float downTime = 0;
    float clickIntervalTime = 0;
    int clickTimes = 0;
};

}  // namespace quorix
