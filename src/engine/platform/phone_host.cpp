/*
 * Gives the desktop a host that warns about calls and grants every permission, so that code which
 * asks first simply goes on. Messages in the other direction do not touch the installed host:
 * SendMessage finds the scene object by name and forwards to it, or logs a warning when there is
 * none.
 */
#include "engine/platform/phone_host.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace quorix {

namespace {

class DesktopHost : public PhoneHost {
public:
    void Call(const std::string& method) override { Log::Warning("{} needs a phone", method); }
    ApplicationContext GetApplicationContext() override { return {}; }
    bool HasPermission(const std::string&) override { return true; }
    // Nothing to ask for, since HasPermission already says yes.
    void RequestPermission(const std::string&) override {}
};

}  // namespace

std::unique_ptr<PhoneHost> PhoneHost::CreateDefault() {
    return std::make_unique<DesktopHost>();
}

void PhoneHost::SendMessage(const std::string& object, const std::string& method,
                            const std::string& argument) {
    if (GameObject* receiver = World::Find(object)) {
        receiver->SendMessage(method, argument);
    } else {
        Log::Warning("There is no object {} for the host's message {}", object, method);
    }
}

}  // namespace quorix
