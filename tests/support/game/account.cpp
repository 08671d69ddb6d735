/*
 * Converts between an `Account` in memory and the separate texts that the server keeps for a
 * device. WriteTo spreads the cards over numbered pages and stores the profile, eggs, shop, gold
 * and flags under their own keys. ReadFrom joins the pages again and parses the dates. The other
 * methods fill an account before it is written, or look cards up in one that was read.
 */
#include "support/game/account.h"

#include <algorithm>
#include <stdexcept>

#include "data/design/static_data_root.h"
#include "data/player/save_records.h"
#include "data/player/user_data.h"
#include "engine/json/json.h"
#include "net/client/save_keys.h"
#include "support/server/test_server.h"

namespace quorix {
namespace {

constexpr size_t kCardsPerPage = ConstData::userCardSaveMaxCountOneGroup;

// Counts upwards from kind 1 and stops at the first number without a record. With kinds 1, 2, 3
// and 5 the result is 3.
int CountKinds() {
    int count = 0;
    while (StaticDataRoot::Instance().GetMonsterBaseData().GetInfoById(count + 1)) ++count;
    return count;
}

std::string PageKey(size_t page) {
    return save_key::kCards + std::to_string(page);
}

std::vector<UserMonsterInfos> Paginate(const std::vector<CardPtr>& cards) {
    // There is always at least one page, even without cards. A count that fills its pages exactly
    // adds an empty one at the end: two full pages give three.
    std::vector<UserMonsterInfos> pages(cards.size() / kCardsPerPage + 1);
    for (size_t i = 0; i < cards.size(); ++i) {
        // The cards are shared pointers, so this also changes the group of the account's own
        // cards.
        cards[i]->GROUP = std::to_string(i / kCardsPerPage);
        pages[i / kCardsPerPage].InfosList.push_back(cards[i]);
    }
    return pages;
}

DateTime DateOf(const std::string& text) {
    // A text that is not a date becomes the minimum date instead of an error.
    return DateTime::TryParse(text).value_or(DateTime::MinValue());
}

}  // namespace

Account::Account() {
    profile.NickName = "测试玩家";
    profile.firstIsLogin = false;
    profile.UserFpsType = AllEnum::FpsType::High;
    profile.CreateDate = profile.LoginDate = profile.shopRefreshStartTime =
        DateTime::FromUnixSeconds(TestServer::kStartTime);
}

CardPtr Account::AddCard(int monsterKind, int level) {
    const CardPtr card = std::make_shared<UserMonsterInfo>(Kind(monsterKind), /*isRandom=*/false);
    // Continues from the last card, not from the highest number. Identifiers stay unique as long
    // as the cards are in ascending order.
    card->ID = cards.empty() ? 1 : cards.back()->ID + 1;
    card->SetLevel(level);
    // Each card is dated as many seconds after the account's creation as its identifier says: card
    // 3 gets three seconds.
    card->CRT_T = profile.CreateDate.AddSeconds(card->ID).ToString();
    return cards.emplace_back(card);
}

void Account::AddCards(int count, int level) {
    // Counted once per process, at the first call. With three kinds, five cards would be of the
    // kinds 1, 2, 3, 1, 2.
    static const int kindCount = CountKinds();
    for (int i = 0; i < count; ++i) AddCard(1 + i % kindCount, level);
}

EggPtr Account::AddEgg(int eggKind, int battlesCounted, int monsterInside) {
    const EggPtr egg = std::make_shared<UserEggInfo>();
    egg->ID = eggKind;
    egg->Count = battlesCounted;
    egg->cardId = monsterInside;
    return eggs.emplace_back(egg);
}

void Account::SetTeam(int teamIndex, const std::vector<CardPtr>& team) {
    const auto slots = profile.Team(teamIndex);
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        // Writes every slot, so nothing of a former team remains. Zero marks an empty slot, and
        // cards beyond the last slot are ignored.
        slots[slot] = slot < team.size() && team[slot] ? team[slot]->ID : 0;
    }
}

CardPtr Account::Card(int id) const {
    const auto card = std::ranges::find(cards, id, &UserMonsterInfo::ID);
    return card == cards.end() ? nullptr : *card;
}

std::vector<int> Account::CardIds() const {
    std::vector<int> ids;
    for (const CardPtr& card : cards) ids.push_back(card->ID);
    std::ranges::sort(ids);
    return ids;
}

void Account::WriteTo(TestServer& server, const std::string& device) const {
    const auto store = [&](const std::string& key, const std::string& text) {
        server.Store(device, key, text);
    };
    // Works on a copy, because the device identifier and the preparation for saving must not show
    // in the caller's account.
    UserInfo storedProfile = profile;
    storedProfile.deviceID = device;
    UserData().DearDataBeforeSaveData(&storedProfile);
    store(save_key::kProfile, json::ToJson(storedProfile));

    const std::vector<UserMonsterInfos> pages = Paginate(cards);
    for (size_t page = 0; page < pages.size(); ++page) store(PageKey(page), json::ToJson(pages[page]));
    store(save_key::kEggs, json::ToJson(UserEggInfos{eggs}));
    store(save_key::kShop, json::ToJson(UserShopInfos{shop}));
    store(save_key::kTeam, "");
    store(save_key::kGold, std::to_string(gold));
    store(save_key::kBigGiftBag, giftShown ? "1" : "0");
    store(save_key::kDefaultNickName, "1");
    const auto& keys = ConstData::allDataKeyInfos;
    store(save_key::kDataKeys, json::ToJson(DataKeys{{keys.begin(), keys.end()}}));
    store(save_key::kIsNew, "1");
}

Account Account::ReadFrom(const TestServer& server, const std::string& device) {
    const auto stored = [&](const std::string& key) {
        // A missing key throws with its name, so an incomplete save is not mistaken for default
        // values.
        if (auto text = server.Stored(device, key)) return std::move(*text);
        throw std::runtime_error("the server has no " + key + " of " + device);
    };
    Account account;
    UserInfo& profile = account.profile = json::FromJson<UserInfo>(stored(save_key::kProfile));
    profile.CreateDate = DateOf(profile.CreateDateStr);
    profile.LoginDate = DateOf(profile.LoginDateStr);
    profile.shopRefreshStartTime = DateOf(profile.shopRefreshTime);

    // Reads pages from 0 until one is missing. An empty last page adds no cards.
    for (size_t page = 0; server.Stored(device, PageKey(page)); ++page) {
        const auto cards = json::FromJson<UserMonsterInfos>(stored(PageKey(page))).InfosList;
        account.cards.insert(account.cards.end(), cards.begin(), cards.end());
    }
    account.eggs = json::FromJson<UserEggInfos>(stored(save_key::kEggs)).InfosList;
    account.shop = json::FromJson<UserShopInfos>(stored(save_key::kShop)).InfosList;
    account.gold = std::stoi(stored(save_key::kGold));
    account.giftShown = stored(save_key::kBigGiftBag) == "1";
    return account;
}

}  // namespace quorix
