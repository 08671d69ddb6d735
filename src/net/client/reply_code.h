/// The result codes of the server's replies and of the client's wrappers.
#pragma once

namespace quorix {

inline constexpr char kReplySuccess[] = "0";
/// For a read: nothing is stored under that key.
inline constexpr char kReplyFailure[] = "1";
inline constexpr char kReplyServerError[] = "2";

}  // namespace quorix
