/*
 * Drives a component's life from flags: a change is recorded first, then `CreateIfDue` and
 * `ShowOrHideIfDue` compare the flags with the owner's activity and run whichever hook is due.
 * Repeated calls therefore do nothing. The registry is separate: it maps class names and types to
 * factories, and `QUORIX_COMPONENT` fills it during static initialisation.
 */
#include "engine/scene/component.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include "engine/core/log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace quorix {
namespace {

struct Registry {
    std::map<std::string, ComponentRegistry::Factory, std::less<>> byName;
    std::map<std::type_index, ComponentRegistry::Factory> byType;
};

// A local static, because registrations run from the static initialisers of several files, in no
// fixed order. The first one constructs the maps.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (owner_) ShowOrHideIfDue();
}

void Component::Destroy() {
    World::DestroyAtFrameEnd(this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!owner_->IsActive() || finishing_) {
        Log::Warning("no routine can start on the hidden object {}", owner_->Path());
        return {};
    }
    // Set before the start: the routine runs to its first wait at once and may itself call
    // `StopAllCoroutines`, which does nothing without the flag.
    hasRoutines_ = true;
    return routines::Start(*this, std::move(routine));
}

void Component::StopAllCoroutines() {
    if (std::exchange(hasRoutines_, false)) routines::StopAll(*this);
}

void Component::Invoke(float delay, std::function<void()> call, std::string name) {
    timed_calls::Add(*this, delay, -1, std::move(call), std::move(name));
}

void Component::InvokeRepeating(float delay, float interval, std::function<void()> call, std::string name) {
    // `Invoke` passes -1 as its interval, so a negative one is raised to 0 to stay distinct from a
    // single call.
    timed_calls::Add(*this, delay, std::max(interval, 0.0f), std::move(call), std::move(name));
}

void Component::CancelInvoke(std::string_view name) {
    timed_calls::Cancel(*this, name);
}

void Component::CreateIfDue() {
    if (created_ || finishing_ || !owner_->IsActive()) return;
    // Set before the hook, so that a nested call from `OnCreate` cannot run it twice.
    created_ = true;
    Guarded([this] { OnCreate(); });
}

void Component::ShowOrHideIfDue() {
    // Comes before the early return, because a disabled component that is not shown may still have
    // routines. Disabling alone does not stop them.
    if (!owner_->IsActive()) StopAllCoroutines();
    const bool due = created_ && enabled_ && !finishing_ && owner_->IsActive();
    if (due == shown_) return;
    shown_ = due;
    if (due) HookLists::Enlist(*this);
    Guarded([this, due] { due ? OnShow() : OnHide(); });
}

void Component::Finish() {
    if (std::exchange(finishing_, true)) return;
    StopAllCoroutines();
    // With `finishing_` set nothing is due any more, so a shown component gets `OnHide` here,
    // ahead of `OnDestroy`.
    ShowOrHideIfDue();
    if (created_) Guarded([this] { OnDestroy(); });
}

ComponentRegistry::Factory ComponentRegistry::Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second;
}

ComponentRegistry::Factory ComponentRegistry::Find(const std::type_info& type) {
    const auto found = TheRegistry().byType.find(type);
    return found == TheRegistry().byType.end() ? nullptr : found->second;
}

bool ComponentRegistry::Add(std::string_view name, const std::type_info& type, Factory factory) {
    if (!TheRegistry().byName.emplace(name, factory).second) {
        throw std::logic_error(fmt::format("two components are called {}", name));
    }
    // A type registered under a second name keeps its first factory here.
    TheRegistry().byType.emplace(type, factory);
    return true;
}

}  // namespace quorix
