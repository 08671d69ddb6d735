/// The card store: the player's cards in their sort order, kept on the server in pages of 30.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "data/player/record_store.h"
#include "data/player/user_monster_info.h"

namespace quorix {

/// A change that the server makes to the stored copy of one card.
struct CardOperation {
    enum Kind { Add, Update, Remove };

    Kind kind;
    CardPtr card;
};

class UserMonsterData : public RecordStore<UserMonsterInfos> {
public:
    /// The cards of the pages read so far in a load.
    static inline std::vector<CardPtr> userCurrentAllCards;

    UserMonsterData();

    /// Adding and removing sort the list, so copy it before a loop that does either.
    UserMonsterInfos& GetInfos();
    /// Null until a list is held.
    UserMonsterInfos* GetUserMonsterInfos() { return Held(); }
    int Count();
    /// Null when no owned card has it.
    CardPtr GetMonsterInfoFromID(int ID);
    /// True when no owned card has it.
    bool ConfirmCardOnlyID(int ID);
    /// The lowest positive identifier that no card has and that no stored card, team or offer may still name.
    int GetNewIndex();
    static int GetArrayMaxID(const std::vector<CardPtr>& cards);

    /// True when that many more cards, and at least one, would not fit.
    bool IsFullFor(int cardCount);
    /// Gives the card its identifier, level 1 and its page. False when the collection is full.
    bool AddOne(CardPtr card, bool dataIsSave);
    /// Also takes the card out of the teams and the shop. Does nothing for a card that is not owned.
    void RemoveOne(CardPtr card, bool dataIsSave);
    /// RemoveOne without a save, for a card that an action spends. Until OperateMonsterData sends its
    /// removal, full saves keep it.
    void Consume(const CardPtr& card);
    void UpdateMonsterCardSort(int sortIndex);
    /// Removes the cards beyond the capacity.
    void ConfirmMonsterCardInfos();

    // Loading: each page in order from 0, then FinishLoad.

    /// Gathers the cards of the next page and returns them. Throws json::Error, and then changes nothing.
    UserMonsterInfos ReadRemoteServerInfos(const std::string& text);
    /// Makes the gathered cards the collection, the first copy of an identifier winning, after fitting the
    /// capacity to them. The profile must be loaded.
    void FinishLoad();

    // Saving. Each call takes its texts now and returns at once; a failure is made up for by a full save.

    /// Writes all pages, and empties those that the cards no longer fill. Cut short, it loses no card.
    void SaveRemoteServerInfos(bool tipIs);
    /// Sends one request for each page that the operations touch. When they also add or update, the pages
    /// that they only remove from wait until the others are confirmed, and their cards stay in full saves.
    void OperateMonsterData(const std::vector<CardOperation>& operations);
    void OperateMonsterData(const std::vector<std::string>& dataJsonInfos,
                            const std::vector<std::string>& operateIndex,
                            const std::vector<std::string>& dataIndexInfos);
    /// Lists the pages in the profile and saves it.
    void SavePageList();
    void SaveEmptyPage(const std::string& page);

    /// Hooks for the end of a battle; the battle makes its saves itself.
    void GameOverSaveCardData(int /*gameMode*/) {}
    void GameOverSaveCardData_Level() {}
    void GameOverSaveCardData_Match() {}

    UserMonsterInfos& ReadLocalServerInfos(const std::string& text);
    /// The collection as one record under the key of the pages. It rewrites no page, so it stands for no
    /// whole save of them.
    void SaveLocalServerInfos();

private:
    /// For a collection read from a local copy, as the load does for the pages.
    void SetAside(UserMonsterInfos& cards, std::string_view storedText) override;
    std::string StoredText(const UserMonsterInfos& cards) const override;
    /// Puts each card in `owned` or among those set aside, the first copy of an identifier winning, and
    /// returns the identifiers. Cards without one are left out.
    std::unordered_set<int> TakeIn(const std::vector<CardPtr>& cards, UserMonsterInfos& owned);

    void FinishChange(bool dataIsSave);
    /// The owned cards, then those set aside, then those leaving.
    std::vector<CardPtr> StoredCards();
    /// Sends the removal of those cards that are still leaving.
    void RemoveLeaving(const std::vector<CardPtr>& cards);
    /// For cards that the saves under way no longer hold: gives their identifiers out again once the
    /// newest card save is confirmed with no failure before it, or else a later whole save.
    void FreeIdsWhenConfirmed(std::vector<CardPtr> cards);
    /// For the card that was just appended.
    void PutOnLastPage(UserMonsterInfo& card);
    void NotePageInUse(int page);

    /// Stored cards of kinds that this build does not know. They are not shown, and saved as they were.
    std::vector<CardPtr> setAside_;
    /// Consumed cards whose removal waits until what their action granted is confirmed.
    std::vector<CardPtr> leaving_;
    /// Cards gone from the collection and from the saves, which the server may still hold. Their identifiers
    /// are not given out again meanwhile, because a new card under one of them would be hidden behind the
    /// old one at the next sign-in.
    std::vector<CardPtr> removed_;
    /// The cards of removed_ that a step is to free.
    std::unordered_set<CardPtr> freeing_;
    /// The cards that have changed their page since the last full save that was confirmed.
    std::unordered_set<int> movingIds_;
    int pagesRead_ = 0;
    bool lastPageReadIsFull_ = false;
    /// The pages that the server is known to hold, full or empty.
    std::unordered_set<int> storedPages_;
    /// The pages from here on are known to hold no card on the server. An empty page that is being opened
    /// counts as in use, so that the whole save that stands in for a failed write of it writes it too.
    int pagesInUse_ = 0;
    /// Grows with everything that may put a card on a page, so that an older save's outcome is not trusted.
    int pagingVersion_ = 0;
};

}  // namespace quorix
