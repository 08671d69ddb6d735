#pragma once

/// The bounds within which the game reads its design data. They are repeated here so that a change to the
/// game's code does not rebuild the content; the content tests hold the output against the game's own.
namespace quorix::content {

inline constexpr int kTopCardLevel = 60;
inline constexpr int kTopSkillLevel = 5;
inline constexpr int kSkillsPerKind = 3;
inline constexpr int kTeamSize = 6;
inline constexpr int kOrderSlots = 5;

inline constexpr int kAttackCap = 5000;
inline constexpr int kDefenceCap = 5000;
inline constexpr int kHealthCap = 50000;

inline constexpr int kWholePercent = 100;
/// For numbers that have no limit of their own: anything larger is a slip of the finger.
inline constexpr int kLargestNumber = 1'000'000;
/// The duration of a buff that never ends.
inline constexpr float kForever = -1;

}  // namespace quorix::content
