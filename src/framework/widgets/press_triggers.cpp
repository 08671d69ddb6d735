/*
 * The pointer handlers only note what happened, while `OnUpdate` measures how long a press lasts
 * and raises the hold events. A hold that has been raised leaves a flag behind, by which the click
 * handler ignores the click that ends it. The first component raises a click at once; the second
 * counts clicks and lets `OnUpdate` decide between one and more.
 */
#include "framework/widgets/press_triggers.h"

#include "engine/core/log.h"
#include "engine/scene/time.h"

namespace quorix {

QUORIX_COMPONENT(LongPressOrClickEventTrigger);
QUORIX_COMPONENT(ButtonExtension);

void LongPressOrClickEventTrigger::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, durationThreshold, onLongPress, onClick);
}

void LongPressOrClickEventTrigger::OnUpdate() {
    if (!isPointerDown || longPressTriggered || Time::Now() - timePressStarted <= durationThreshold) return;
    Log::Info("longPressTriggered");
    longPressTriggered = true;
    onLongPress();
}

void LongPressOrClickEventTrigger::OnPointerDown(const PointerEvent&) {
    Log::Info("OnPointerDown");
    timePressStarted = Time::Now();
    isPointerDown = true;
    longPressTriggered = false;
}

void LongPressOrClickEventTrigger::OnPointerUp(const PointerEvent&) {
    Log::Info("OnPointerUp");
    // `longPressTriggered` stays set, because `OnPointerClick` still has to read it. The next
    // press clears it.
    isPointerDown = false;
}

void LongPressOrClickEventTrigger::OnPointerExit(const PointerEvent&) {
    Log::Info("OnPointerExit");
    isPointerDown = false;
}

void LongPressOrClickEventTrigger::OnPointerClick(const PointerEvent&) {
    if (longPressTriggered) return;
    Log::Info("OnPointerClick");
    onClick();
}

void ButtonExtension::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, pressDurationTime, responseOnceByPress, doubleClickIntervalTime, onDoubleClick,
                  onPress, onClick);
}

void ButtonExtension::OnUpdate() {
    if (isDown) {
        if (responseOnceByPress && isPress) return;
        downTime += Time::RealDelta();
        if (downTime > pressDurationTime) {
            isPress = true;
            onPress();
        }
    }
    if (clickTimes == 0) return;
    clickIntervalTime += Time::RealDelta();
    // The wait runs from the first click and a second does not restart it. With 0.5 s, clicks at 0
    // and 0.3 s are reported together at about 0.5 s.
    if (clickIntervalTime < doubleClickIntervalTime) return;
    clickIntervalTime = 0;
    // Three or more clicks within the wait also count as one double click.
    std::exchange(clickTimes, 0) == 1 ? onClick() : onDoubleClick();
}

void ButtonExtension::OnPointerDown(const PointerEvent&) {
    downTime = 0;
    isDown = true;
}

void ButtonExtension::OnPointerUp(const PointerEvent&) {
    isDown = false;
}

void ButtonExtension::OnPointerExit(const PointerEvent&) {
    // Clears `isPress` too, unlike a release, so that a hold that left the object cannot swallow a
    // later click.
    isDown = isPress = false;
}

void ButtonExtension::OnPointerClick(const PointerEvent&) {
    if (!std::exchange(isPress, false)) ++clickTimes;
}

}  // namespace quorix
