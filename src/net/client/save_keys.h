/// The keys under which the server keeps a player's records.
#pragma once

namespace quorix::save_key {

inline constexpr char kIsNew[] = "IsNew";
inline constexpr char kDataKeys[] = "DataKeys";
inline constexpr char kProfile[] = "UserData";
/// Followed by the page number. Without one it names the whole collection.
inline constexpr char kCards[] = "UserMonsterData";
inline constexpr char kEggs[] = "UserEggData";
inline constexpr char kShop[] = "UserShopData";
inline constexpr char kTeam[] = "TeamData";
inline constexpr char kBattleRecord[] = "UserBattleRecordInfo";
inline constexpr char kGold[] = "Gold";
inline constexpr char kBigGiftBag[] = "BigGiftBag";
inline constexpr char kDefaultNickName[] = "DefaultNickName";

}  // namespace quorix::save_key
