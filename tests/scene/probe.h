/*
 * Supplies the probe component and the fixture that the scene tests share. A probe turns each hook
 * into a journal entry and can run a planted function at that point, so tests observe order and
 * interfere in mid-frame through one mechanism. The journal is static and common to all probes,
 * and the fixture empties it after each test.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace quorix {

/// Writes down every hook as "Object.hook" and runs what a test has planted there.
class Probe : public Component {
public:
    enum class Mood { Calm, Angry };

    static inline std::vector<std::string> journal;
    // Leaves the journal empty, so the next comparison covers just what happens from here on.
    static std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    // Makes the fields settable by name from a layout, where text_ is written as "text".
    // Registering Note lets an event attribute such as "Tile2.Note(hi)" call it with an argument.
    void Bind(Fields& fields) override {
        QUORIX_FIELDS(fields, number, mood, tint, target, friends, onPoke, text_);
        fields.Method("Note", [this](const std::string& text) { Note(text); });
    }
    void OnCreate() override { Note("create"); }
    void OnShow() override { Note("show"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnHide() override { Note("hide"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }

    void Note(const std::string& what) {
        // Recorded before the planted code runs, so entries made by that code come later and a
        // throw cannot lose this one.
        journal.push_back(Owner()->Name() + "." + what);
        // Looking first keeps operator[] from adding an empty function, which would throw when
        // called.
        if (planted.contains(what)) planted[what]();
    }

    std::map<std::string, Action> planted;
    int number = 0;
    Mood mood = Mood::Calm;
    Color tint;
    Handle<GameObject> target;
    std::vector<Handle<Probe>> friends;
    BoundEvent onPoke;
    std::string text_;
};
QUORIX_ENUM_NAMES(Probe::Mood, Calm, Angry)

class SceneTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30;

    ~SceneTest() override {
        // Comes before the clearing, so entries written by hooks during the shutdown do not reach
        // the next test.
        World::Shutdown();
        Probe::journal.clear();
    }

    static Probe* Spawn(std::string name, GameObject* parent = nullptr) {
        return GameObject::Create(std::move(name), parent)->AddComponent<Probe>();
    }
    static void Frames(int count) {
        // Thirty steps make one second of unscaled time, which the frame counts in the tests rely
        // on.
        for (int i = 0; i < count; ++i) World::Step(kFrame);
    }
};

}  // namespace quorix
