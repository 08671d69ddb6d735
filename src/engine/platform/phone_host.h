#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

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
    using Receiver = std::function<void(const std::string& argument)>;

    static std::unique_ptr<PhoneHost> CreateDefault();

    /// Calls a method of the activity that takes no arguments.
    virtual void Call(const std::string& method) = 0;
    virtual ApplicationContext GetApplicationContext() = 0;
    virtual bool HasPermission(const std::string& permission) = 0;
    /// Shows the system's dialog and returns at once.
    virtual void RequestPermission(const std::string& permission) = 0;

    /// Names who gets the host's messages to `method` of the scene object `object`. Empty for nobody.
    void SetReceiver(const std::string& object, const std::string& method, Receiver receiver);
    /// The host's way into the game. A message that nobody receives is logged, and the result is false.
    bool SendMessage(const std::string& object, const std::string& method, const std::string& argument);

private:
    std::map<std::pair<std::string, std::string>, Receiver> receivers_;
};

}  // namespace quorix
