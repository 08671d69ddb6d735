/// One lock per device, so that a device's calls take turns while other devices' calls go on. A device has an
/// entry only while a call holds or waits for its lock, and is found in O(log n) comparisons whatever the
/// names.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "server/fair_mutex.h"

namespace quorix::server {

class DeviceLocks {
    struct Entry {
        /// Fair, so that a device's calls take their turns in the order in which they came.
        FairMutex mutex;
        int users = 0;
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

public:
    /// Holds a device's lock until it is destroyed.
    class Held {
    public:
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        ~Held();

    private:
        friend class DeviceLocks;
        Held(DeviceLocks& locks, Entries::iterator entry) : locks_(locks), entry_(entry) {}

        DeviceLocks& locks_;
        Entries::iterator entry_;
    };

    /// Waits while another call holds the device's lock, or waits for it and came first.
    [[nodiscard]] Held Lock(std::string_view device);
    /// How many calls hold or wait for the device's lock. Those that wait are queued in the order in which
    /// they were counted.
    int Users(std::string_view device);

private:
    std::mutex mutex_;
    Entries entries_;
};

}  // namespace quorix::server
