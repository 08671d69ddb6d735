// How the card store reads and writes its pages on the server.
#include <algorithm>
#include <unordered_set>
#include <utility>

#include "data/player/save_data.h"
#include "data/player/save_records.h"
#include "data/player/user_monster_data.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/json/json.h"
#include "net/client/greeter_client.h"
#include "net/client/save_keys.h"
#include "net/client/save_queue.h"
#include "net/client/signals.h"

namespace quorix {
namespace {

constexpr int kPageSize = ConstData::userCardSaveMaxCountOneGroup;

struct Page {
    std::string number;
    std::string text;
};

constexpr int DivideRoundingUp(int dividend, int divisor) {
    return (dividend + divisor - 1) / divisor;
}

/// Stops at the first page that is not confirmed, so that no later page is emptied of cards that never
/// arrived.
std::function<bool()> PageSender(std::vector<Page> pages, bool tipIs) {
    return [deviceId = PlayerSignals::deviceOnlyLogo, pages = std::move(pages), tipIs] {
        for (const Page& page : pages) {
            const std::string key = save_key::kCards + page.number;
            if (GreeterClient::SaveUserData(deviceId, key, page.text, tipIs) != kReplySuccess) return false;
            Log::Info("操作信息 保存数据远程服务器...");
        }
        return true;
    };
}

void ConfirmUserCardCount(UserInfo& profile, int cardCount) {
    if (profile.GetUserCardCount() >= cardCount) return;
    const int unlocks =
        DivideRoundingUp(cardCount - ConstData::userCardDefaultCount, ConstData::cardAddOffset);
    profile.SetUserCardCount(ConstData::userCardDefaultCount + unlocks * ConstData::cardAddOffset);
}

/// A stored card that this build cannot use.
bool IsSetAside(const CardPtr& card) {
    return card->ID > 0 && !card->BaseInfo();
}

const char* CodeOf(CardOperation::Kind kind) {
    if (kind == CardOperation::Add) return ConstData::operateIndexInfo1;
    return kind == CardOperation::Update ? ConstData::operateIndexInfo2 : ConstData::operateIndexInfo3;
}

}  // namespace

UserMonsterInfos UserMonsterData::ReadRemoteServerInfos(const std::string& text) {
    UserMonsterInfos page = Parse(text);
    KeepAsStored(page.InfosList, text, "InfosList", IsSetAside);
    for (const CardPtr& card : page.InfosList) {
        if (card->ID <= 0) continue;
        card->GROUP = std::to_string(pagesRead_);
        NotePageInUse(pagesRead_);
        userCurrentAllCards.push_back(card);
    }
    storedPages_.insert(pagesRead_);
    lastPageReadIsFull_ = std::ssize(page.InfosList) >= kPageSize;
    ++pagesRead_;
    return page;
}

void UserMonsterData::FinishLoad() {
    const std::vector<CardPtr> gathered = std::exchange(userCurrentAllCards, {});
    const int firstMissingPage = std::exchange(pagesRead_, 0);
    UserInfo& profile = SaveData::Profile();
    ConfirmUserCardCount(profile, static_cast<int>(gathered.size()));

    UserMonsterInfos owned;
    const std::unordered_set<int> seen = TakeIn(gathered, owned);
    UpdateInfos(std::move(owned));
    leaving_.clear();
    removed_.clear();
    freeing_.clear();

    // A removal reaches the stored teams only with the next profile save. Until that is confirmed, no new
    // card takes an identifier that they name.
    for (int& slot : profile.userMonsterCardTeamInfos) {
        if (!seen.contains(slot)) slot = 0;
    }
    // The page after the last full one is missing when its write failed and the game ended before the repeat.
    // Opening it again keeps the promise that it always exists.
    if (std::exchange(lastPageReadIsFull_, false)) SaveEmptyPage(std::to_string(firstMissingPage));
    // A second copy would bring the card back after the first has been consumed.
    if (seen.size() < gathered.size()) SaveRemoteServerInfos(false);
}

std::unordered_set<int> UserMonsterData::TakeIn(const std::vector<CardPtr>& cards, UserMonsterInfos& owned) {
    setAside_.clear();
    std::unordered_set<int> seen;
    for (const CardPtr& card : cards) {
        if (card->ID <= 0 || !seen.insert(card->ID).second) continue;
        Log::Info("用户卡牌唯一ID==1=={}", card->ID);
        (card->BaseInfo() ? owned.InfosList : setAside_).push_back(card);
    }
    return seen;
}

void UserMonsterData::SetAside(UserMonsterInfos& cards, std::string_view storedText) {
    KeepAsStored(cards.InfosList, storedText, "InfosList", IsSetAside);
    std::vector<CardPtr> read = std::exchange(cards.InfosList, {});
    // A copy made before a card was spent still holds it. It stays spent.
    std::erase_if(read, [this](const CardPtr& card) {
        return std::ranges::find(leaving_, card->ID, &UserMonsterInfo::ID) != leaving_.end();
    });
    TakeIn(read, cards);
}

std::string UserMonsterData::StoredText(const UserMonsterInfos& cards) const {
    // Unlike the pages, a copy of the collection leaves out the cards that are being spent, and holds what
    // they are spent for: read back once their removal has gone out, it would bring them back.
    UserMonsterInfos copy{cards.InfosList};
    copy.InfosList.insert(copy.InfosList.end(), setAside_.begin(), setAside_.end());
    return json::ToJson(copy);
}

UserMonsterInfos& UserMonsterData::ReadLocalServerInfos(const std::string& text) {
    return Held() ? *Held() : Install(Parse(text), text);
}

void UserMonsterData::SaveLocalServerInfos() {
    if (!CanSave()) return;
    const auto send = [deviceId = PlayerSignals::deviceOnlyLogo, text = StoredText(GetInfos())] {
        return GreeterClient::SaveUserData(deviceId, save_key::kCards, text, false) == kReplySuccess;
    };
    SaveQueue::Start({.record = save_key::kCards,
                      .send = send,
                      .repeat = [this] { SaveRemoteServerInfos(false); },
                      .partial = true});
}

std::vector<CardPtr> UserMonsterData::StoredCards() {
    std::vector<CardPtr> cards = GetInfos().InfosList;
    cards.insert(cards.end(), setAside_.begin(), setAside_.end());
    cards.insert(cards.end(), leaving_.begin(), leaving_.end());
    return cards;
}

void UserMonsterData::NotePageInUse(int page) {
    pagesInUse_ = std::max(pagesInUse_, page + 1);
    ++pagingVersion_;
}

void UserMonsterData::PutOnLastPage(UserMonsterInfo& card) {
    const int page = (Count() - 1) / kPageSize;
    card.GROUP = std::to_string(page);
    NotePageInUse(page);

    // A load ends at the first missing page, so the next one is created ahead of its cards. After removals
    // it may hold cards already.
    const int nextPage = page + 1;
    if (Count() >= kPageSize && nextPage >= pagesInUse_) SaveEmptyPage(std::to_string(nextPage));
}

void UserMonsterData::SaveEmptyPage(const std::string& page) {
    if (!CanSave()) return;
    const std::optional<int> number = TryParseInt(page);
    // The whole save that stands in for this write, should it fail, then writes the page too.
    if (number) NotePageInUse(*number);
    const auto settled = [this, number](bool confirmed) {
        if (confirmed && number) storedPages_.insert(*number);
    };
    SaveQueue::Start({.record = save_key::kCards,
                      .send = PageSender({{page, json::ToJson(UserMonsterInfos{})}}, false),
                      .repeat = [this] { SaveRemoteServerInfos(false); },
                      .settled = settled,
                      .partial = true});
}

void UserMonsterData::SaveRemoteServerInfos(bool tipIs) {
    if (!BeginWholeSave()) return;
    const std::vector<CardPtr> cards = StoredCards();
    const int filledPages = DivideRoundingUp(static_cast<int>(cards.size()), kPageSize);
    NotePageInUse(filledPages - 1);

    std::vector<UserMonsterInfos> contents(filledPages);
    UserMonsterInfos moving;
    for (size_t position = 0; position < cards.size(); ++position) {
        const CardPtr& card = cards[position];
        const std::string page = std::to_string(position / kPageSize);
        if (std::exchange(card->GROUP, page) != page) movingIds_.insert(card->ID);
        if (movingIds_.contains(card->ID)) moving.InfosList.push_back(card);
        contents[position / kPageSize].InfosList.push_back(card);
    }

    // Between two writes a card that changes its page may be on neither. A copy waits on the page after the
    // last, which is emptied with the other unfilled ones at the end, so a save can be cut short anywhere.
    std::vector<Page> pages;
    if (!moving.InfosList.empty()) {
        NotePageInUse(filledPages);
        pages.push_back({std::to_string(filledPages), json::ToJson(moving)});
    }
    // The load reaches the copy only through every page before it, so those that may still be missing go
    // first. Cards that leave them are in the copy already.
    contents.resize(pagesInUse_);
    const auto mayBeMissing = [&](int page) { return page < filledPages && !storedPages_.contains(page); };
    for (const bool early : {true, false}) {
        for (int page = 0; page < pagesInUse_; ++page) {
            if (mayBeMissing(page) != early) continue;
            pages.push_back({std::to_string(page), json::ToJson(contents[page])});
        }
    }

    const auto settled = [this, filledPages, written = pagesInUse_,
                          version = pagingVersion_](bool confirmed) {
        if (!confirmed) return;
        for (int page = 0; page < written; ++page) storedPages_.insert(page);
        if (version != pagingVersion_) return;
        pagesInUse_ = filledPages;
        movingIds_.clear();
    };
    SaveQueue::Start({.record = save_key::kCards,
                      .send = PageSender(std::move(pages), tipIs),
                      .repeat = [this] { SaveRemoteServerInfos(false); },
                      .settled = settled});
    FreeIdsWhenConfirmed(removed_);
    SavePageList();
}

void UserMonsterData::SavePageList() {
    std::string list;
    for (int page = 0; page < DivideRoundingUp(Count(), kPageSize); ++page) {
        if (page > 0) list += ConstData::stringSplit;
        list += std::to_string(page);
    }
    Log::Info("翻页保存=={}", list);
    SaveData::Profile().cardPageInfos = std::move(list);
    SaveData::Instance().GetUserData().SaveRemoteServerInfos(false);
}

void UserMonsterData::OperateMonsterData(const std::vector<CardOperation>& operations) {
    const auto grantsOn = [&](const std::string& page) {
        return std::ranges::any_of(operations, [&](const CardOperation& operation) {
            return operation.kind != CardOperation::Remove && (page.empty() || operation.card->GROUP == page);
        });
    };
    // A page's batch is whole or nothing, but the pages are separate calls. The pages that the action only
    // takes from wait until what it gives is confirmed, so that cut short it leaves too much, never too
    // little.
    const bool grants = grantsOn({});
    std::vector<std::string> texts, codes, pages;
    std::vector<CardPtr> consumed, removedNow;
    for (const auto& [kind, card] : operations) {
        if (grants && kind == CardOperation::Remove && !grantsOn(card->GROUP)) {
            consumed.push_back(card);
            continue;
        }
        if (kind == CardOperation::Remove) {
            std::erase(leaving_, card);
            if (std::ranges::find(removed_, card) == removed_.end()) removed_.push_back(card);
            removedNow.push_back(card);
        }
        texts.push_back(card->ToJson());
        codes.emplace_back(CodeOf(kind));
        pages.push_back(card->GROUP);
    }
    OperateMonsterData(texts, codes, pages);
    FreeIdsWhenConfirmed(std::move(removedNow));
    if (consumed.empty()) return;
    for (const CardPtr& card : consumed) {
        if (std::ranges::find(leaving_, card) == leaving_.end()) leaving_.push_back(card);
    }
    SaveQueue::WhenConfirmed(save_key::kCards, [this, consumed] { RemoveLeaving(consumed); });
}

void UserMonsterData::RemoveLeaving(const std::vector<CardPtr>& cards) {
    std::vector<CardOperation> removals;
    for (const CardPtr& card : cards) {
        // A full save may have moved it to another page meanwhile, so the batch is made only now.
        if (std::erase(leaving_, card) > 0) removals.push_back({CardOperation::Remove, card});
    }
    if (!removals.empty()) OperateMonsterData(removals);
}

void UserMonsterData::FreeIdsWhenConfirmed(std::vector<CardPtr> cards) {
    // With nothing sent, only a later whole save can stand for their removal.
    if (!CanSave()) return;
    // A card that an earlier step is to free gets no other, so repeats of a save that fails while the server
    // is away add no steps. That step waits for an earlier save, so it frees the card no later than this one
    // would, unless it waits for a whole save that has not come: then the identifier stays taken a while
    // longer, which costs nothing. Steps are dropped only when the workers are closed on the way out, and by
    // the reset before a new sign-in, which drops this store too.
    std::erase_if(cards, [this](const CardPtr& card) { return !freeing_.insert(card).second; });
    if (cards.empty()) return;
    SaveQueue::WhenConfirmed(save_key::kCards, [this, cards = std::move(cards)] {
        const std::unordered_set<CardPtr> freed(cards.begin(), cards.end());
        std::erase_if(removed_, [&freed](const CardPtr& card) { return freed.contains(card); });
        for (const CardPtr& card : cards) freeing_.erase(card);
    });
}

void UserMonsterData::OperateMonsterData(const std::vector<std::string>& dataJsonInfos,
                                         const std::vector<std::string>& operateIndex,
                                         const std::vector<std::string>& dataIndexInfos) {
    struct Batch {
        std::string page;
        OperateDataInfos cards;
        OperateIndexInfos codes;
    };

    if (!CanSave()) return;
    std::vector<Batch> batches;
    for (size_t entry = 0; entry < dataIndexInfos.size(); ++entry) {
        auto batch = std::ranges::find(batches, dataIndexInfos[entry], &Batch::page);
        if (batch == batches.end()) batch = batches.insert(batch, {dataIndexInfos[entry], {}, {}});
        batch->cards.cardDataJsonInfos.push_back(dataJsonInfos.at(entry));
        batch->codes.cardOperateIndex.push_back(operateIndex.at(entry));
    }
    for (const Batch& batch : batches) {
        const std::string cards = json::ToJson(batch.cards);
        const std::string codes = json::ToJson(batch.codes);
        Log::Info("操作信息 卡牌 数据 {}  操作信息 索引 {}  数据索引 {}", cards, codes, batch.page);
        GreeterClient::OperateMonsterData(cards, codes, batch.page, [this] { SaveRemoteServerInfos(false); });
    }
}

}  // namespace quorix
