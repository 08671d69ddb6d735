#include "server/device_locks.h"

namespace quorix::server {

DeviceLocks::Held DeviceLocks::Lock(std::string_view device) {
    Entries::iterator entry;
    FairMutex::Waiter waiter;
    {
        // Counted and queued in one step, so that the calls of a device queue in the order in which they
        // are counted.
        const std::scoped_lock lock(mutex_);
        entry = entries_.find(device);
        if (entry == entries_.end()) entry = entries_.try_emplace(std::string(device)).first;
        ++entry->second.users;
        entry->second.mutex.Queue(waiter);
    }
    entry->second.mutex.Wait(waiter);
    return Held(*this, entry);
}

int DeviceLocks::Users(std::string_view device) {
    const std::scoped_lock lock(mutex_);
    const auto entry = entries_.find(device);
    return entry == entries_.end() ? 0 : entry->second.users;
}

DeviceLocks::Held::~Held() {
    entry_->second.mutex.unlock();
    const std::scoped_lock lock(locks_.mutex_);
    if (--entry_->second.users == 0) locks_.entries_.erase(entry_);
}

}  // namespace quorix::server
