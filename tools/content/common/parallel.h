#pragma once

#include <cstddef>
#include <functional>

namespace quorix::content {

/// Calls `job` with every index below `count`, on all cores. If jobs throw, the exception of the lowest index
/// is thrown again once all have ended, so that a faulty source gives the same message on every run.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace quorix::content
