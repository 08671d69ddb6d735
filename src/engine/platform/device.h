#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/service.h"
#include "engine/platform/setting.h"

namespace quorix {

enum class PlatformKind { Desktop, Android, IPhone };
enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

/// The machine that the game runs on.
class Device : public Service<Device> {
public:
    static std::unique_ptr<Device> CreateDefault();

    virtual PlatformKind Platform() = 0;
    /// The same in every run. Throws std::runtime_error when it can be neither read nor kept.
    virtual std::string UniqueIdentifier() = 0;
    /// Cheap enough to ask every frame, from any thread.
    virtual NetworkReachability Reachability() = 0;

    /// Shows an http or https address in the player's browser. Any other is logged and refused.
    bool OpenUrl(const std::string& url);

    /// While the game's server is on this machine, as is assumed at first, it is reachable without a network.
    static void SetServerHost(std::string_view host);

protected:
    virtual bool LaunchBrowser(const std::string& url) = 0;
};

/// A Linux desktop. Its identifier is random, made once and kept in the data folder.
class DesktopDevice : public Device {
public:
    PlatformKind Platform() override { return PlatformKind::Desktop; }
    std::string UniqueIdentifier() override;
    NetworkReachability Reachability() override;

protected:
    bool LaunchBrowser(const std::string& url) override;
};

/// `--device-id`: stands in for the desktop's own identifier.
extern Setting<std::string> deviceIdSetting;

}  // namespace quorix
