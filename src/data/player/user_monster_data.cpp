// The collection in memory. Its pages on the server are in user_monster_data_pages.cpp.
#include "data/player/user_monster_data.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "data/player/save_data.h"
#include "engine/core/log.h"
#include "framework/events/delegate_mgr.h"
#include "framework/serialization/assets_path.h"
#include "net/client/save_keys.h"

namespace quorix {
namespace {

// The profile stores the chosen order as a number, so inserting or reordering entries would change
// what saved profiles mean. An unknown number sorts like kLevelDown.
enum SortOrder { kLevelDown, kLevelUp, kKindDown, kKindUp, kNewestFirst, kOldestFirst };

std::int64_t CreationTime(const UserMonsterInfo& card) {
    // A creation text that is no date counts as the default DateTime, which gives 0.
    return (DateTime::TryParse(card.CRT_T).value_or(DateTime{}) - DateTime{}).milliseconds;
}

/// Smaller keys come first.
std::int64_t SortKey(const UserMonsterInfo& card, int sortIndex) {
    switch (sortIndex) {
        case kLevelUp: return card.GetLevel();
        case kKindDown: return -std::int64_t{card.MID};
        case kKindUp: return card.MID;
        case kNewestFirst: return -CreationTime(card);
        case kOldestFirst: return CreationTime(card);
        default: return -card.GetLevel();
    }
}

void ClearShopReference(int cardId) {
    UserShopData& shop = SaveData::Shop();
    for (int slot = 0; slot < ConstData::shopItemShowMax; ++slot) {
        const OfferPtr offer = shop.GetShopItemInfoFromID(slot);
        if (!offer || offer->monsterCardID != cardId) continue;
        offer->monsterCardID = 0;
        shop.SaveRemoteServerInfos(false);
        return;
    }
}

}  // namespace

UserMonsterData::UserMonsterData()
    : RecordStore(save_key::kCards, "UserMonsterInfos", AssetsPath::PersPath::USER_MONSTER_DATA) {}

UserMonsterInfos& UserMonsterData::GetInfos() {
    return Held() ? *Held() : HoldDefault(Origin::StandIn);
}

int UserMonsterData::Count() {
    return static_cast<int>(GetInfos().InfosList.size());
}

CardPtr UserMonsterData::GetMonsterInfoFromID(int ID) {
    if (ID == 0) {
        Log::Warning("(ID == 0)");
        return nullptr;
    }
    // Asks Held rather than GetInfos, so that a mere lookup does not leave a default list behind.
    if (!Held()) {
        Log::Warning("UserMonsterInfo == null");
        return nullptr;
    }
    const auto& cards = Held()->InfosList;
    const auto card = std::ranges::find(cards, ID, &UserMonsterInfo::ID);
    return card == cards.end() ? nullptr : *card;
}

bool UserMonsterData::ConfirmCardOnlyID(int ID) {
    return std::ranges::count(GetInfos().InfosList, ID, &UserMonsterInfo::ID) == 0;
}

int UserMonsterData::GetNewIndex() {
    std::unordered_set<int> taken;
    for (const CardPtr& card : StoredCards()) taken.insert(card->ID);
    for (const CardPtr& card : removed_) taken.insert(card->ID);
    // A new card under an identifier that a stored team or offer still names would be taken into them.
    SaveData::Instance().GetUserData().AddNamedCards(taken);
    SaveData::Shop().AddNamedCards(taken);
    // With 1, 2 and 4 taken this gives 3. The set is finite, so the search ends at the latest one
    // past its size.
    int id = 1;
    while (taken.contains(id)) ++id;
    return id;
}

int UserMonsterData::GetArrayMaxID(const std::vector<CardPtr>& cards) {
    int highest = 0;
    for (const CardPtr& card : cards) highest = std::max(highest, card->ID);
    return highest;
}

bool UserMonsterData::IsFullFor(int cardCount) {
    // With room for 50 and 49 cards held, one more fits and two do not. Asking for 0 counts as
    // asking for 1. A collection above its capacity makes the difference negative, so it is full
    // for any number.
    return std::max(cardCount, 1) > SaveData::Profile().GetUserCardCount() - Count();
}

bool UserMonsterData::AddOne(CardPtr card, bool dataIsSave) {
    if (IsFullFor(1)) {
        Log::Info("卡牌数量已达上限");
        return false;
    }
    auto& cards = GetInfos().InfosList;
    // Compares the objects, not their identifiers, because the card's own identifier is replaced
    // just below.
    if (std::ranges::find(cards, card) != cards.end()) {
        Log::Error("Id 重复");
        return false;
    }
    // Taken before the card joins the list, or whatever identifier it carried in would count as in
    // use.
    card->ID = GetNewIndex();
    card->LV = ConstData::monsterCardMinLevel;
    cards.push_back(card);
    // Must follow push_back, as it works on the card just appended, and precede FinishChange,
    // whose sort may move that card away from the end.
    PutOnLastPage(*card);
    SavePageList();
    FinishChange(dataIsSave);
    return true;
}

void UserMonsterData::RemoveOne(CardPtr card, bool dataIsSave) {
    // Identifiers are reused, so the references under that of a card already gone are another card's.
    if (std::erase(GetInfos().InfosList, card) == 0) return;
    // A leaving card is still written by full saves, while removed_ is for cards that the saves no
    // longer hold.
    if (std::ranges::find(leaving_, card) == leaving_.end()) removed_.push_back(card);
    ClearShopReference(card->ID);
    // Covers all the teams at once, but only in memory: the profile is not saved here, so a caller
    // that needs the emptied slots stored must save it, as ConfirmMonsterCardInfos does.
    std::ranges::replace(SaveData::Profile().userMonsterCardTeamInfos, card->ID, 0);
    FinishChange(dataIsSave);
}

void UserMonsterData::Consume(const CardPtr& card) {
    // Without this test a card that is not owned would enter leaving_ and be written by full
    // saves.
    if (std::ranges::find(GetInfos().InfosList, card) == GetInfos().InfosList.end()) return;
    // Has to come before RemoveOne, which looks in leaving_ to decide whether the card also goes
    // to removed_.
    leaving_.push_back(card);
    RemoveOne(card, false);
}

void UserMonsterData::FinishChange(bool dataIsSave) {
    if (dataIsSave) SaveRemoteServerInfos(false);
    DelegateMgr::Instance().refreshBoxInfoTxt();
    DelegateMgr::Instance().refreshBoxInfoTxt_CardParty();
    UpdateMonsterCardSort(SaveData::Profile().sortIndex);
}

void UserMonsterData::UpdateMonsterCardSort(int sortIndex) {
    if (!Held()) return;
    using KeyedCard = std::pair<std::int64_t, CardPtr>;
    auto& cards = Held()->InfosList;
    // Each key is worked out once per card instead of at every comparison, as the creation time
    // has to be parsed from text.
    std::vector<KeyedCard> keyed;
    keyed.reserve(cards.size());
    for (const CardPtr& card : cards) keyed.emplace_back(SortKey(*card, sortIndex), card);
    // Stable, so that equal cards do not trade places on screen whenever one is added.
    std::ranges::stable_sort(keyed, {}, &KeyedCard::first);
    std::ranges::transform(keyed, cards.begin(), &KeyedCard::second);
}

void UserMonsterData::ConfirmMonsterCardInfos() {
    const int capacity = SaveData::Profile().GetUserCardCount();
    if (Count() <= capacity) return;
    const auto& cards = GetInfos().InfosList;
    // Copied because each RemoveOne erases from the list and sorts it again. The current order
    // decides who goes: with 53 cards and room for 50, the last three.
    const std::vector surplus(cards.begin() + capacity, cards.end());
    for (const CardPtr& card : surplus) RemoveOne(card, false);
    SaveRemoteServerInfos(false);
    // The removals may have emptied team slots, which are stored with the profile and not with the
    // cards.
    SaveData::Instance().GetUserData().SaveRemoteServerInfos(false);
}

}  // namespace quorix
