#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"

namespace quorix {

using Action = std::function<void()>;

template <class Signature>
class Event;

/// An ordered list of handlers. A handler whose owner is an `Object` dies with it. Handlers may be
/// added and removed, and their owners or the event itself destroyed, while the event is raised.
template <class Result, class... Args>
class Event<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// `handler` is a method of `owner` or any callable.
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        auto entry = std::make_shared<Entry>();
        entry->owner = owner;
        if constexpr (std::is_base_of_v<Object, Owner>) {
            entry->life = owner->Life();
            entry->tracked = true;
        }
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            entry->method = Identity(handler);
            entry->function = [owner, handler](Args... args) -> Result {
                return static_cast<Result>((owner->*handler)(std::forward<Args>(args)...));
            };
        } else {
            entry->function = std::move(handler);
        }
        Append(std::move(entry));
    }

    /// A handler without an owner stays until `Clear`.
    void Add(Function function) { Append(std::make_shared<Entry>(Entry{.function = std::move(function)})); }

    /// Removes the last handler added with this owner and method, if there is one.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        for (size_t i = entries_.size(); i-- > 0;) {
            if (entries_[i]->owner != owner || entries_[i]->method != Identity(method)) continue;
            entries_[i]->removed = true;
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }

    void RemoveAll(const void* owner) {
        for (const auto& entry : entries_) entry->removed |= entry->owner == owner;
        DropDead();
    }

    void Clear() {
        for (const auto& entry : entries_) entry->removed = true;
        entries_.clear();
    }

    bool IsEmpty() const {
        for (const auto& entry : entries_) {
            if (entry->IsLive()) return false;
        }
        return true;
    }

    /// Runs the handlers in order and gives the last one's result (a default value without any).
    Result operator()(Args... args) const {
        const auto snapshot = entries_;
        if constexpr (std::is_void_v<Result>) {
            for (const auto& entry : snapshot) {
                if (entry->IsLive()) entry->function(args...);
            }
        } else {
            Result result{};
            for (const auto& entry : snapshot) {
                if (entry->IsLive()) result = entry->function(args...);
            }
            return result;
        }
    }

private:
    struct Entry {
        Function function;
        const void* owner = nullptr;
        std::string method;
        std::weak_ptr<const void> life;
        bool tracked = false;
        bool removed = false;

        bool IsLive() const { return !removed && !(tracked && life.expired()); }
    };

    /// Method pointers of different classes share no type, so they are compared by their bytes.
    template <class Method>
    static std::string Identity(Method method) {
        std::string bytes(sizeof method, '\0');
        std::memcpy(bytes.data(), &method, sizeof method);
        return bytes;
    }

    void Append(std::shared_ptr<Entry> entry) {
        DropDead();
        entries_.push_back(std::move(entry));
    }

    void DropDead() {
        std::erase_if(entries_, [](const auto& entry) { return !entry->IsLive(); });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace quorix
