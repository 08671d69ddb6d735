#pragma once

#include <memory>
#include <utility>

namespace quorix {

/// Base of an interface to the machine. One implementation is in use at a time: that of
/// `Interface::CreateDefault()` until a port or a test installs another, before any thread uses it.
template <class Interface>
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    static Interface& Get() { return *Current(); }

    template <class Implementation, class... Arguments>
    static Implementation& Install(Arguments&&... arguments) {
        Current() = std::make_unique<Implementation>(std::forward<Arguments>(arguments)...);
        return static_cast<Implementation&>(Get());
    }

    static void InstallDefault() { Current() = Interface::CreateDefault(); }

private:
    // Never destroyed, so that workers and static objects can still use it while the process ends.
    static std::unique_ptr<Interface>& Current() {
        static auto* current = new std::unique_ptr<Interface>(Interface::CreateDefault());
        return *current;
    }
};

}  // namespace quorix
