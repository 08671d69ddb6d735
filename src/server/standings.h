/// The order of the ranking, kept in memory because SQL finds a rank only by counting every row above it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace quorix::server {

struct Standing {
    int score = 0;
    std::int64_t playerId = 0;

    /// The higher score leads; among equals, who entered the arena first.
    bool operator<(const Standing& other) const {
        return score != other.score ? score > other.score : playerId < other.playerId;
    }
};

class Standings {
public:
    void Add(Standing standing) { order_.insert(Place(standing), standing); }
    /// The standing must have been added.
    void Remove(Standing standing) { order_.erase(Place(standing)); }
    /// From 1.
    int RankOf(Standing standing) const { return static_cast<int>(Place(standing) - order_.begin()) + 1; }

    /// Fewer at the end of the table. Needs 1 <= firstRank <= lastRank.
    std::span<const Standing> Between(int firstRank, int lastRank) const {
        const std::size_t end = std::min<std::size_t>(lastRank, order_.size());
        const std::size_t begin = std::min<std::size_t>(firstRank - 1, end);
        return std::span(order_).subspan(begin, end - begin);
    }

private:
    std::vector<Standing>::const_iterator Place(Standing standing) const {
        return std::lower_bound(order_.begin(), order_.end(), standing);
    }

    std::vector<Standing> order_;
};

}  // namespace quorix::server
