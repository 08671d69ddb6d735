/*
 * Checks the framework's small services: singletons, the event bus and hub events, delayed
 * callbacks, long presses, pages and stored flags. The tests concentrate on behaviour at awkward
 * moments, such as listeners leaving during a raise, callbacks that throw, rival singletons and
 * scene loads during a wait. Events connect an object's method with a code, and the first
 * registration fixes the signature for that code. Delays and presses are driven by steps of the UI
 * driver under a changed time scale.
 */
#include "framework/events/delegate_mgr.h"
#include "framework/events/event_center.h"
#include "framework/framework_test.h"
#include "framework/mono_singleton.h"
#include "framework/time/wait_time_manager.h"
#include "framework/tools/bool_prefs.h"
#include "framework/widgets/long_press.h"
#include "framework/widgets/pager.h"

namespace quorix {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Asks for the instance while it is still being built. Such a call must throw, because building
// again would recurse without end.
struct SelfReading : Singleton<SelfReading> {
    SelfReading() { Instance(); }
};

TEST(Singleton, AConstructorThatReadsTheInstanceFailsInsteadOfRecursing) {
    EXPECT_THROW(SelfReading::Instance(), std::logic_error);
}

class Lone : public MonoSingleton<Lone> {};

class SceneSingleton : public FrameworkTest {
protected:
    // Adds the component by hand, past Instance, as a scene containing it would.
    static Handle<Lone> Add() { return GameObject::Create("Host")->AddComponent<Lone>(); }
};

TEST_F(SceneSingleton, IsMadeOnDemandAndSurvivesSceneLoads) {
    const Handle<Lone> made = &Lone::Instance();
    MyTool::LoadScene("Second");
    EXPECT_EQ(&Lone::Instance(), made);

    made->Owner()->DestroyNow();
    // Existing looks without creating, so it returns null until the next Instance call makes a new
    // object.
    EXPECT_EQ(Lone::Existing(), nullptr);
    EXPECT_THAT(Lone::Instance().Owner()->Name(), testing::EndsWith("Lone"));
}

TEST_F(SceneSingleton, AdoptsASoleSurvivorAndReplacesRivals) {
    const Handle<Lone> first = Add();
    // A second one comes and goes, which leaves the first as the sole survivor when Instance is
    // asked. It is adopted and its object renamed.
    Add()->Owner()->DestroyNow();
    EXPECT_EQ(&Lone::Instance(), first);
    EXPECT_NE(first->Owner()->Name(), "Host");

    // Now two are alive. Instance keeps neither and makes a fresh one; the step gives their
    // removal time to finish before the handles are read.
    const Handle<Lone> rival = Add();
    Add()->Owner()->DestroyNow();
    const Handle<Lone> fresh = &Lone::Instance();
    ui.Step();
    EXPECT_FALSE(first || rival);
    EXPECT_EQ(&Lone::Instance(), fresh);
}

class Listener : public Component {
public:
    // Counts before it reacts, so a reaction that removes or destroys listeners does not lose the
    // call.
    void Hear() {
        ++heard;
        if (reaction) reaction();
    }
    // Takes a number where Hear takes nothing, which gives the bus tests two signatures to mix up.
    void HearNumber(int number) { heard += number; }

    int heard = 0;
    Action reaction;
};

class Events : public FrameworkTest {
protected:
    static Listener* NewListener() { return GameObject::Create("Listener")->AddComponent<Listener>(); }

    static constexpr EventCode kEnd = EventCode::GAME_END;
};

TEST_F(Events, TheBusCountsRegistrationsAndForgetsACodeWithItsLastOne) {
    Listener* listener = NewListener();
    const auto remove = [listener] { EventCenter::RemoveListener(kEnd, listener, &Listener::Hear); };
    EventCenter::AddListener(kEnd, listener, &Listener::Hear);
    // The same method may be registered twice and is then called twice. The first broadcast adds
    // 2, and after one removal the next adds 1, making 3.
    EventCenter::AddListener(kEnd, listener, &Listener::Hear);

    for (const int heard : {2, 3}) {
        EventCenter::Broadcast(kEnd);
        EXPECT_EQ(listener->heard, heard);
        remove();
    }
    // Broadcasting a code without listeners does nothing, whereas removing a listener from it is
    // an error.
    EventCenter::Broadcast(kEnd);
    EXPECT_EQ(listener->heard, 3);
    EXPECT_THAT(remove, ThrowsMessage<std::logic_error>("移除监听错误：没有事件码GAME_END"));
}

TEST_F(Events, TheBusRefusesASecondSignatureForACode) {
    Listener* listener = NewListener();
    EventCenter::AddListener(kEnd, listener, &Listener::HearNumber);
    EventCenter::Broadcast(kEnd, 7);
    EXPECT_EQ(listener->heard, 7);

    // While the number listener holds the code, adding, removing and broadcasting without a number
    // are all refused.
    EXPECT_THAT([&] { EventCenter::AddListener(kEnd, listener, &Listener::Hear); },
                ThrowsMessage<std::logic_error>(HasSubstr("尝试为事件GAME_END添加不同类型的委托")));
    EXPECT_THAT([&] { EventCenter::RemoveListener(kEnd, listener, &Listener::Hear); },
                ThrowsMessage<std::logic_error>(HasSubstr("移除不同类型的委托")));
    EXPECT_THAT([] { EventCenter::Broadcast(kEnd); },
                ThrowsMessage<std::logic_error>(HasSubstr("广播事件错误")));
}

TEST_F(Events, ListenersMayLeaveOrBeDestroyedDuringARaise) {
    Listener* first = NewListener();
    Listener* removed = NewListener();
    Listener* destroyed = NewListener();
    auto& hubEvent = DelegateMgr::Instance().refreshShop;
    for (Listener* listener : {first, removed, destroyed}) {
        EventCenter::AddListener(kEnd, listener, &Listener::Hear);
        hubEvent.Add(listener, &Listener::Hear);
    }
    // Runs in the middle of the broadcast: one listener is destroyed and two are removed,
    // including the one being called, from both events.
    first->reaction = [&] {
        destroyed->Owner()->DestroyNow();
        for (Listener* leaving : {removed, first}) {
            EventCenter::RemoveListener(kEnd, leaving, &Listener::Hear);
            hubEvent.Remove(leaving, &Listener::Hear);
        }
    };

    EventCenter::Broadcast(kEnd);
    // The reaction has already taken the first listener off this event too, so its count stays at
    // 1.
    hubEvent();
    EXPECT_EQ(first->heard, 1);
    EXPECT_EQ(removed->heard + destroyed->heard, 0);
}

using Delays = FrameworkTest;

TEST_F(Delays, CountGameTimeAndSurviveSceneLoads) {
    bool called = false;
    WaitTimeManager::WaitTime(1, [&] { called = true; });
    // No game time passes in these three seconds, so the wait still has its full second ahead when
    // the scene changes.
    Time::SetScale(0);
    ui.Run(3);
    MyTool::LoadScene("Second");

    Time::SetScale(2);
    // At double speed 0.45 seconds are 0.9 of game time, just short of the delay; another 0.1
    // brings it to 1.1.
    ui.Run(0.45f);
    EXPECT_FALSE(called);
    ui.Run(0.1f);
    EXPECT_TRUE(called);
}

TEST_F(Delays, CancelledEmptyAndFailingCallbacksLeaveTheOthersAlone) {
    std::string calls;
    RoutineHandle cancelled = WaitTimeManager::WaitTime(0, [&] { calls += "cancelled"; });
    WaitTimeManager::WaitTime(0, nullptr);
    WaitTimeManager::WaitTime(0, [] { throw std::runtime_error("broken"); });
    RoutineHandle ended = WaitTimeManager::WaitTime(0, [&] { calls += "last"; });
    WaitTimeManager::CancelWait(cancelled);
    // Even a delay of zero waits for the next step, which is why the first callback can still be
    // cancelled.
    EXPECT_EQ(calls, "");

    ui.Step();
    // Cancelling a wait that has already ended must do nothing. One exception in total shows that
    // the empty callback raised none.
    WaitTimeManager::CancelWait(ended);
    EXPECT_EQ(calls, "last");
    EXPECT_EQ(ui.TakeExceptions().size(), 1u);
}

using SmallTools = FrameworkTest;

// Both presses are held while game time stands still. The real one fires at frame 30, half a
// second at sixty frames a second, and not again in the sixty frames after; the game one does not
// fire at all.
TEST_F(SmallTools, ALongPressFiresOncePerHoldOnItsOwnClock) {
    LongPress real(0.5f, LongPress::Clock::Real);
    LongPress game(0.5f, LongPress::Clock::Game);
    real.Press();
    game.Press();
    Time::SetScale(0);
    std::vector<int> firedIn;
    for (int frame = 1; frame <= 90; ++frame) {
        ui.Step();
        if (real.Tick()) firedIn.push_back(frame);
        EXPECT_FALSE(game.Tick());
    }
    EXPECT_THAT(firedIn, testing::ElementsAre(30));
}

TEST_F(SmallTools, PagesCoverAListExactly) {
    const std::vector<int> items = {1, 2, 3, 4, 5};
    // An empty list still has one page, so a pager has something to show.
    EXPECT_EQ(PageCount(0, 2), 1);
    EXPECT_EQ(PageCount(4, 2), 2);
    EXPECT_EQ(PageCount(5, 2), 3);
    // Pages count from zero: page 2 of size 2 starts at the fifth item and holds just that one,
    // while page 3 starts past the end and is empty.
    EXPECT_EQ(PageItems(items, 2, 2).size(), 1u);
    EXPECT_EQ(PageItems(items, 2, 2).front(), 5);
    EXPECT_TRUE(PageItems(items, 3, 2).empty());
}

TEST_F(SmallTools, AStoredFlagOverridesItsDefault) {
    EXPECT_FALSE(BoolPrefs::GetBool("Guide"));
    EXPECT_TRUE(BoolPrefs::GetBool("Guide", true));
    BoolPrefs::SetBool("Guide", false);
    // A stored false must differ from no entry at all, or the default of true would win.
    EXPECT_FALSE(BoolPrefs::GetBool("Guide", true));
}

}  // namespace
}  // namespace quorix
