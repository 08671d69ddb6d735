#pragma once

#include <memory>
#include <string>

#include "engine/platform/service.h"

namespace quorix {

/// The host activity's application context, which means something only to the phone's own services.
struct ApplicationContext {
    void* handle = nullptr;
};

/// The activity that hosts the game on a phone. The desktop has none: calls are only logged there, and
/// every permission counts as granted. Main thread only.
class PhoneHost : public Service<PhoneHost> {
public:
    static std::unique_ptr<PhoneHost> CreateDefault();

    /// Calls a method of the activity that takes no arguments.
    virtual void Call(const std::string& method) = 0;
    virtual ApplicationContext GetApplicationContext() = 0;
    virtual bool HasPermission(const std::string& permission) = 0;
    /// Shows the system's dialog and returns at once.
    virtual void RequestPermission(const std::string& permission) = 0;

    /// The host's way into the game: calls a bound method of the active scene object of that name.
    static void SendMessage(const std::string& object, const std::string& method,
                            const std::string& argument);
};

}  // namespace quorix
