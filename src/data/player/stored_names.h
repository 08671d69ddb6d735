/// The card identifiers that the server's copy of a record may name: those of the copy last known to be
/// stored, and those of every write sent since, as any of them may have reached it. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <unordered_set>
#include <utility>
#include <vector>

namespace quorix {

class StoredNames {
public:
    using Write = std::uint64_t;

    /// The names of a copy that the server may hold from now on: one read from it, or a write that goes out,
    /// whole or in part. Hand the number of a whole write to Confirmed.
    Write Note(std::vector<int> ids) {
        copies_.push_back({++lastWrite_, std::move(ids)});
        return lastWrite_;
    }

    /// The server holds that whole write now, or a later one.
    void Confirmed(Write write) {
        while (!copies_.empty() && copies_.front().write < write) copies_.pop_front();
    }

    /// Adds each identifier that may be named.
    void AddTo(std::unordered_set<int>& ids) const {
        for (const Copy& copy : copies_) {
            for (const int id : copy.ids) {
                if (id > 0) ids.insert(id);
            }
        }
    }

private:
    struct Copy {
        Write write;
        std::vector<int> ids;
    };

    std::deque<Copy> copies_;
    Write lastWrite_ = 0;
};

}  // namespace quorix
