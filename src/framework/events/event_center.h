#pragma once

#include <map>
#include <memory>
#include <typeinfo>

#include "engine/core/event.h"
#include "framework/enum_utils.h"

namespace quorix {

QUORIX_ENUM(EventCode, END_TIMING_MODE = 0, UPDATE_ACTOR_CHARGE = 1, GAME_END = 2, ON_ACTION_END = 3)

template <class... Args>
using CallBack = Event<void(Args...)>;

/// The battle's bus of callbacks keyed by a code. All listeners of a code take the same arguments; misuse
/// throws std::logic_error. A listener that is a scene object is never called once destroyed. Main thread
/// only.
class EventCenter {
public:
    template <class Owner, class Class, class... Args>
    static void AddListener(EventCode eventCode, Owner* owner, void (Class::*method)(Args...)) {
        using Listeners = CallBack<std::decay_t<Args>...>;
        Entry& entry = m_EventTable[eventCode];
        if (!entry.listeners) entry = {&typeid(Listeners), std::make_shared<Listeners>()};
        if (*entry.type != typeid(Listeners)) ThrowAddMismatch(eventCode, *entry.type, typeid(Listeners));
        static_cast<Listeners*>(entry.listeners.get())->Add(owner, method);
    }

    /// Takes one registration away. Throws when the code has no listeners.
    template <class Owner, class Class, class... Args>
    static void RemoveListener(EventCode eventCode, Owner* owner, void (Class::*method)(Args...)) {
        using Listeners = CallBack<std::decay_t<Args>...>;
        const auto listeners = std::static_pointer_cast<Listeners>(ForRemoval(eventCode, typeid(Listeners)));
        listeners->Remove(owner, method);
        if (listeners->IsEmpty()) m_EventTable.erase(eventCode);
    }

    /// Does nothing for a code without listeners.
    template <class... Args>
    static void Broadcast(EventCode eventCode, Args... args) {
        using Listeners = CallBack<Args...>;
        const auto listeners =
            std::static_pointer_cast<Listeners>(ForBroadcast(eventCode, typeid(Listeners)));
        if (listeners) (*listeners)(args...);
    }

    static void Clear() { m_EventTable.clear(); }

private:
    struct Entry {
        const std::type_info* type;
        std::shared_ptr<void> listeners;
    };

    [[noreturn]] static void ThrowAddMismatch(EventCode eventCode, const std::type_info& held,
                                              const std::type_info& added);
    static std::shared_ptr<void> ForRemoval(EventCode eventCode, const std::type_info& type);
    static std::shared_ptr<void> ForBroadcast(EventCode eventCode, const std::type_info& type);

    static inline std::map<EventCode, Entry> m_EventTable;
};

}  // namespace quorix
