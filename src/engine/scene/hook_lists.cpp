/*
 * Holds the queues that decide when a component's start and per-frame hooks run. Enlist queues a
 * component that has not started; RunStarts marks it started, enlists it again for the frame hooks
 * and then calls OnStart. Run calls one hook on its list and afterwards drops the entries that
 * have become idle.
 */
#include <array>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scheduler.h"

namespace quorix {
namespace {

std::vector<Handle<Component>> waitingForStart;
std::array<std::vector<Handle<Component>>, 3> perFrame;

}  // namespace

void HookLists::Enlist(Component& component) {
    if (!component.started_) {
        waitingForStart.emplace_back(&component);
        return;
    }
    for (size_t hook = 0; hook < perFrame.size(); ++hook) {
        // `listed_` records membership, so enlisting twice does not run a hook twice per frame.
        if (component.lacksHook_[hook] || std::exchange(component.listed_[hook], true)) continue;
        perFrame[hook].emplace_back(&component);
    }
}

void HookLists::RunStarts() {
    // By index, since a start may show further components.
    for (size_t i = 0; i < waitingForStart.size(); ++i) {
        Component* component = waitingForStart[i];
        if (!component || !component->shown_ || component->started_) continue;
        component->started_ = true;
        Enlist(*component);
        Guarded([component] { component->OnStart(); });
    }
    waitingForStart.clear();
}

void HookLists::Run(Component::FrameHook hook, void (Component::*call)()) {
    auto& list = perFrame[hook];
    bool anyIdle = false;
    const auto isIdle = [hook](const Component* component) {
        return !component || !component->shown_ || component->lacksHook_[hook];
    };
    // The count is fixed up front, so components enlisted by a hook wait for the next run.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (!isIdle(component)) Guarded([&] { (component->*call)(); });
        // Asked again, since the call itself may have hidden the component.
        anyIdle |= isIdle(component);
    }
    if (!anyIdle) return;
    std::erase_if(list, [&](Component* component) {
        if (!isIdle(component)) return false;
        if (component) component->listed_[hook] = false;
        return true;
    });
}

}  // namespace quorix
