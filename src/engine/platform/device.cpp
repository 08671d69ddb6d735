/*
 * Tells who is playing, whether the server can be reached, and opens web pages. The identifier
 * comes from the setting, then from the stored file, and only then from fresh random bits.
 * Reachability joins a flag that SetServerHost keeps with a scan of the network interfaces whose
 * answer is reused for a second. OpenUrl checks the address in the base class before the derived
 * class launches anything.
 */
#include "engine/platform/device.h"

#include <SDL_misc.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <random>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/owned.h"
#include "engine/platform/url.h"

namespace quorix {

Setting<std::string> deviceIdSetting{"device-id", "",
                                     "The account to play as (default: made once, kept in the data folder)"};

namespace {

constexpr auto kNetworkCheckInterval = std::chrono::seconds(1);

std::atomic<bool> serverIsLocal = true;

/// 128 bits from the system's own source: `--seed` must not make two players one.
std::string NewIdentifier() {
    std::random_device source;
    // Each draw fills eight hex digits, padded with zeros, so the text has 32 characters whatever
    // the numbers are.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

bool HasNetworkInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    // Takes the list over so that it is freed on the early return inside the loop too.
    const Owned<ifaddrs, freeifaddrs> owner(first);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may be listed without an address, so the pointer is tested before the
        // family is read.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // The loopback interface runs even on a machine that is cut off, so counting it would hide
        // a lost network.
        const bool connected = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (connected && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

bool HadNetworkInterfaceLately() {
    static std::mutex mutex;
    static std::chrono::steady_clock::time_point nextCheck;
    static bool answer = false;

    // Held during the scan as well, so that threads asking together share one scan instead of each
    // starting their own.
    const std::lock_guard lock(mutex);
    // nextCheck starts at the clock's epoch, so the first call scans. After a scan at 10.0 s the
    // stored answer serves until 11.0 s.
    if (const auto now = std::chrono::steady_clock::now(); now >= nextCheck) {
        answer = HasNetworkInterface();
        nextCheck = now + kNetworkCheckInterval;
    }
    return answer;
}

}  // namespace

std::unique_ptr<Device> Device::CreateDefault() {
    return std::make_unique<DesktopDevice>();
}

bool Device::OpenUrl(const std::string& url) {
    if (IsWebUrl(url) && LaunchBrowser(url)) return true;
    Log::Warning("Cannot open the address {}", url);
    return false;
}

void Device::SetServerHost(std::string_view host) {
    serverIsLocal = IsLoopbackHost(host);
}

std::string DesktopDevice::UniqueIdentifier() {
    if (!deviceIdSetting.Get().empty()) return deviceIdSetting.Get();

    static std::mutex mutex;
    // Without the lock, two threads that both find no file would make two identifiers, and one
    // would return a value that the other's write had replaced.
    const std::lock_guard lock(mutex);
    const std::string path = Application::DataFolder() + "/device-id";
    const std::optional<std::string> stored = ReadFile(path);
    // Trimming drops the newline written below. A file with nothing but white space counts as
    // having no identifier and is replaced.
    if (stored && !Trim(*stored).empty()) return std::string(Trim(*stored));
    // A new identifier would cut the player off from their account for good.
    if (!stored && std::filesystem::exists(path)) throw std::runtime_error("cannot read " + path);

    const std::string identifier = NewIdentifier();
    // Written before it is returned: if this throws, the caller never gets an identifier that the
    // next run could not find.
    WriteFileAtomically(path, identifier + "\n");
    return identifier;
}

NetworkReachability DesktopDevice::Reachability() {
    // A local server settles the answer without looking at the interfaces.
    return serverIsLocal || HadNetworkInterfaceLately() ? NetworkReachability::ViaLocalAreaNetwork
                                                        : NetworkReachability::NotReachable;
}

// SDL hands the address to xdg-open as one argument; no shell reads it.
bool DesktopDevice::LaunchBrowser(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace quorix
