/*
 * Drives the card details screen with pointer input and checks where a hero's skills end up.
 * SetOrder and OrderOf translate between a five-letter string and the card's ALT entries, and
 * OrderShown reads the same letters from the slots on screen, so data and display can be compared
 * in one notation. Drag presses, waits, moves and releases. The tests sign in first, then open a
 * card, and some go on to read the stored account or restart the game.
 */
#include "ads/play_ad_manager.h"
#include "card_details/details_fixture.h"
#include "framework/events/delegate_mgr.h"

namespace quorix {
namespace {

class SkillSlots : public DetailsFixture {
protected:
    // Seconds the pointer rests before it moves. Two steps are too short to lift a skill, and this
    // much more is enough.
    static constexpr float kLift = 0.15f;

    /// An order is written with "a", "b" and "c" for the hero's skills and "-" for an empty slot.
    void SetOrder(UserMonsterInfo& card, std::string_view order) const {
        // Entries past the end of the string keep their old value, so callers pass all five
        // letters. "a-b--" writes skill 0, "X", skill 1, "X", "X".
        for (size_t slot = 0; slot < order.size(); ++slot) {
            card.ALT[slot] = order[slot] == '-' ? "X" : SkillId(order[slot] - 'a');
        }
    }
    char Letter(const std::string& skillId) const {
        for (const char letter : {'a', 'b', 'c'}) {
            if (skillId == SkillId(letter - 'a')) return letter;
        }
        // An id that is neither a skill of the hero nor "X" becomes '?', so that it fails a
        // comparison instead of passing for an empty slot.
        return skillId == "X" ? '-' : '?';
    }
    std::string OrderOf(const CardPtr& card) const {
        std::string order;
        for (const std::string& skillId : card->ALT) order += Letter(skillId);
        return order;
    }
    std::string OrderShown() const {
        std::string order;
        for (const GameObject* slot : game.Find("Order/Slots")->Children()) {
            const GameObject* art = slot->FindBelow("CardArt");
            // The sprite's name serves as the skill id. Inactive art counts as empty, whatever
            // sprite it still holds.
            order += art->IsActive() ? Letter(art->GetComponent<Image>()->GetSprite()->name) : '-';
        }
        return order;
    }

    Vec2 Centre(const std::string& name) const {
        return game.Find("CardDetailsPanel/" + name)->WorldRect().Center();
    }
    void Drag(const std::string& from, const std::string& to, int frames = 10) {
        game.PointerDown(Centre(from));
        // The wait comes before the move, because the skill has to be lifted before it can be
        // carried.
        game.Run(kLift);
        game.PointerMove(Centre(to), frames);
        game.PointerUp();
    }
};

TEST_F(SkillSlots, EachKindOfDragHasItsResult) {
    // A skill dropped on an open slot replaces what is there, and one that came from a slot leaves
    // that slot empty: in "aab--", moving slot 2 to slot 1 gives "ab---". Slot 3 is still locked,
    // so a drop there acts like one on Stats: a slot's skill is removed and a skill from the row
    // changes nothing. Skill "c" moves neither from the row nor from a slot.
    const struct {
        const char* before;
        const char* from;
        const char* to;
        const char* after;
    } kDrags[] = {
        {"a----", "Skill1", "Slot1", "ab---"}, {"ab---", "Skill0", "Slot1", "aa---"},
        {"a----", "Skill1", "Slot3", "a----"}, {"a----", "Skill1", "Stats", "a----"},
        {"a----", "Skill2", "Slot1", "a----"}, {"aab--", "Slot2", "Slot1", "ab---"},
        {"ba---", "Slot0", "Slot2", "-ab--"},  {"ab---", "Slot1", "Slot1", "ab---"},
        {"ab---", "Slot1", "Stats", "a----"},  {"a-b--", "Slot2", "Slot3", "a----"},
        {"ac---", "Slot1", "Slot2", "ac---"},  {"a----", "Slot1", "Slot2", "a----"},
    };
    SignIn();
    for (const auto& [before, from, to, after] : kDrags) {
        // A flick gets there within one frame.
        for (const int frames : {1, 20}) {
            SCOPED_TRACE(testing::Message() << before << ": " << from << " to " << to << " in " << frames);
            // Each round writes its order before the screen opens, so nothing carries over from
            // the row before.
            SetOrder(*Live(hero), before);
            Open(hero);
            Drag(from, to, frames);
            EXPECT_EQ(OrderOf(Live(hero)), after);
            EXPECT_EQ(OrderShown(), after);
            EXPECT_FALSE(game.IsShown("DragIcon"));
            Leave();
        }
    }
}

TEST_F(SkillSlots, ATapOnlySelectsAndAHoldLiftsTheSkill) {
    SignInAndOpen();
    game.PointerDown(Centre("Skill1"));
    // The pointer is still down here: selection follows the press itself, while the icon needs the
    // longer hold.
    game.Step(2);
    EXPECT_FALSE(game.IsShown("DragIcon"));
    EXPECT_EQ(Shown("SkillDetails/name"), "技能1");
    EXPECT_TRUE(game.IsShown("Skill1/Selected"));
    EXPECT_FALSE(game.IsShown("Skill0/Selected"));
    game.Run(kLift);
    EXPECT_TRUE(game.IsShown("DragIcon"));
    game.PointerUp();

    game.Press("Slot0/CardArt");
    EXPECT_EQ(Shown("SkillDetails/name"), "技能0");
    EXPECT_TRUE(game.IsShown("Slot0/Selected"));
    EXPECT_FALSE(game.IsShown("Skill1/Selected"));
    EXPECT_EQ(OrderShown(), "a----");
}

TEST_F(SkillSlots, ADropAfterPagingGoesToTheCardThatIsShown) {
    const CardPtr twin = me.AddCard(kKind);
    SignIn();
    // The paging list is set before the screen opens, so that Next leads from the hero to its
    // twin.
    GameData::SaveCardDetailsPageCards({hero->ID, twin->ID});
    Open(hero);
    Drag("Skill1", "Slot1");
    game.Press("Paging/Next");
    EXPECT_EQ(OrderShown(), "a----");
    Drag("Skill1", "Slot2");
    // The first drop stays with the hero in slot 1, and the one after paging reaches the twin in
    // slot 2.
    EXPECT_EQ(OrderOf(Live(hero)), "ab---");
    EXPECT_EQ(OrderOf(Live(twin)), "a-b--");
}

TEST_F(SkillSlots, ACardThatIsOnlyViewedTakesNoDragAndOffersNoSlot) {
    SignIn();
    Open(hero, CardAccess::ViewOnly);
    Drag("Skill1", "Slot1");
    Drag("Slot0", "Slot2");
    game.Press("Slot3/Frame");
    EXPECT_EQ(OrderShown(), "a----");
    EXPECT_FALSE(game.IsShown("DialogPanel"));
    EXPECT_FALSE(game.IsShown("CardDetailsPanel/Controls"));
}

TEST_F(SkillSlots, AVideoUnlocksTheChosenSlotAndSavesAtOnce) {
    SignInAndOpen();
    game.Press("Slot3/Frame");
    EXPECT_TRUE(game.Sees("是否解锁额外技能槽？"));
    game.Answer("不要");
    EXPECT_TRUE(game.IsShown("Slot3/lockBtn"));

    game.Press("Slot4/Frame");
    game.Answer("给我开");
    game.Snapshot("details_slot_unlocked");
    EXPECT_FALSE(game.IsShown("Slot4/lockBtn"));
    // Read while the screen is still open, so the unlock did not wait for it to close. Entry 3
    // stays "0" because that offer was declined.
    EXPECT_THAT(game.Stored().Card(hero->ID)->ALT_STATE, testing::ElementsAre("1", "1", "1", "0", "1"));
    Drag("Skill1", "Slot4");
    EXPECT_EQ(OrderShown(), "a---b");
}

TEST_F(SkillSlots, ALateRewardForAConsumedCardSendsNothing) {
    SignInAndOpen();
    Leave();
    SaveData::Cards().RemoveOne(Live(hero), true);
    game.WaitForSaves();
    // Calls made by removing the card are forgotten first, so that what is counted below can come
    // only from the reward.
    game.server.ForgetCalls();
    // The slot index is set before the delegate runs, standing in for a video that ends after the
    // card is gone.
    PlayAdManager::spellUnLockPosIndex = 3;
    DelegateMgr::Instance().spellUnLock();
    game.WaitForSaves();
    EXPECT_THAT(game.server.Calls(), testing::IsEmpty());
}

TEST_F(SkillSlots, ACardIsFedOrderedUnlockedAndLockedForGoodAndFightsInThatOrder) {
    me.AddCard(kKind, 5);
    me.SetTeam(0, {hero});
    SignIn();
    game.Press("MenuPanel/Party");
    game.Hold("CardPartyPanel/Team/Face", 0.6f);
    game.Press("CardDetailsPanel/LevelUp");
    game.Run(0.5f);
    game.Press("UpLevelPanel/0_1");
    game.Press("UpLevelPanel/Confirm");
    game.Press("Slot3/Frame");
    game.Answer("给我开");
    // With slot 3 open, the order goes from "a----" to "---a-", then "b--a-", then "b-ba-".
    Drag("Slot0", "Slot3");
    Drag("Skill1", "Slot0");
    Drag("Skill1", "Slot2");
    game.Press("CardDetailsPanel/Lock");
    Leave();

    game.Restart();
    const CardPtr card = Live(hero);
    EXPECT_EQ(card->GetLevel(), 8);
    EXPECT_EQ(card->exp, 1);
    EXPECT_EQ(card->LOCK, 1);
    EXPECT_EQ(OrderOf(card), "b-ba-");
    EXPECT_EQ(SaveData::Cards().Count(), 1);
    EXPECT_EQ(GameData::curGoldNum, kStartGold - 510);

    // Each use of a skill earns it one point of proficiency.
    DefineSkills();
    game.Press("MenuPanel/Battle");
    std::string used;
    for (int turn = 1; turn <= 4; ++turn) {
        const int firstSkillUses = card->SK1_EXP;
        // The two counters together grow by one a turn, so their sum tells when the turn's skill
        // has been used.
        game.RunUntil([&] { return card->SK1_EXP + card->SK2_EXP == turn; }, 120);
        used += card->SK1_EXP > firstSkillUses ? 'a' : 'b';
    }
    // Empty slots are passed over: "b-ba-" plays b, b, a and then starts again with b.
    EXPECT_EQ(used, "bbab");
}

}  // namespace
}  // namespace quorix
