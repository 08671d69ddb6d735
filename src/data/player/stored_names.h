/// The card identifiers that the server's copy of a record may name: those of the copy last known to be
/// stored, and those of every write sent since, as any of them may have reached it. Main thread only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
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
        std::erase_if(ids, [](int id) { return id <= 0; });
        std::ranges::sort(ids);
        ids.erase(std::ranges::unique(ids).begin(), ids.end());
        const auto [kept, added] = newestWrite_.try_emplace(std::move(ids), ++lastWrite_);
        // The same names under a later write: what the older one frees, the later one keeps taken.
        if (!added) byWrite_.erase(std::exchange(kept->second, lastWrite_));
        byWrite_.emplace(lastWrite_, kept);
        return lastWrite_;
    }

    /// The server holds that whole write now, or a later one, so no copy that only earlier writes made can
    /// be there any more.
    void Confirmed(Write write) {
        while (!byWrite_.empty() && byWrite_.begin()->first < write) {
            newestWrite_.erase(byWrite_.begin()->second);
            byWrite_.erase(byWrite_.begin());
        }
    }

    /// Adds each identifier that may be named.
    void AddTo(std::unordered_set<int>& ids) const {
        for (const auto& names : newestWrite_) ids.insert(names.first.begin(), names.first.end());
    }

    /// How many different sets of names are kept: as many as the copies that differ, however many writes
    /// of each were sent.
    std::size_t Size() const { return newestWrite_.size(); }

private:
    /// Each set of names, sorted and without repeats, with the newest write that named it.
    using Copies = std::map<std::vector<int>, Write>;

    Copies newestWrite_;
    /// The same sets by their newest write, oldest first.
    std::map<Write, Copies::iterator> byWrite_;
    Write lastWrite_ = 0;
};

}  // namespace quorix
