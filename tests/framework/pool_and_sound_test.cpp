/*
 * Checks reuse of pooled objects, the sprite and resource caches, and sound players, which are
 * pooled objects themselves. An object is taken from the pool, used, and returned to a queue of
 * idle ones under the name of its layout. The tests cover what can go wrong in between: double
 * returns, use behind the pool's back, scene loads that destroy idle objects, and a late return of
 * a player already playing something else.
 */
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "framework/framework_test.h"
#include "framework/resources/pool_mgr.h"
#include "framework/resources/res_manager.h"
#include "framework/resources/save_load_sprites.h"
#include "framework/signals.h"
#include "framework/sound/sound_mgr.h"

namespace quorix {
namespace {

class Pool : public FrameworkTest {
protected:
    // Placing each object at the same spot under the list lets a test see whether a reused one was
    // placed afresh.
    GameObject* Take() { return pool.GetGameObject(tile, {5, 6, 0}, list); }

    PoolMgr& pool = PoolMgr::Instance();
    // The pool's key and the object's name come from the last part of the path, Tile, and not from
    // the name in the layout.
    const Layout* tile = Layouts::Define("Test/Tile", R"(<Object name="Whatever"/>)");
    GameObject* list = GameObject::Create("List", ui.Find("Root"));
};

TEST_F(Pool, HandsOutTheOldestIdleObjectPlacedAndShown) {
    GameObject* first = Take();
    GameObject* second = Take();
    ASSERT_NE(first, second);
    second->SetLocalPosition({99, 99, 0});
    // The second object goes back first, so it is the oldest idle one and the next to be handed
    // out.
    pool.ReuseGameObject(second);
    pool.ReuseGameObject(first);
    EXPECT_EQ(list->ChildCount(), 0);

    EXPECT_EQ(Take(), second);
    EXPECT_TRUE(second->IsActive());
    EXPECT_EQ(second->Path(), "Root/List/Tile");
    EXPECT_EQ(second->LocalPosition(), Vec3(5, 6, 0));
    EXPECT_EQ(pool.GetGameObject(nullptr, {}), nullptr);
}

TEST_F(Pool, AnObjectReturnedTwiceGoesToOneUser) {
    GameObject* object = Take();
    pool.ReuseGameObject(object);
    // If the queue handed the object out for both returns, two users would share it.
    pool.ReuseGameObject(object);
    EXPECT_EQ(Take(), object);
    EXPECT_NE(Take(), object);
}

TEST_F(Pool, AnObjectPutBackToUseWhileQueuedIsNeitherHandedOutNorCleared) {
    const Handle<GameObject> object = Take();
    pool.ReuseGameObject(object);
    // Giving a queued object a parent puts it back to use without telling the pool, which has to
    // notice this when it reaches the entry.
    object->SetParent(list);
    EXPECT_NE(Take(), object);

    pool.ReuseGameObject(object);
    // Being active alone also counts as use, so clearing must spare the object. The step gives a
    // destruction time to take effect before the handle is read.
    object->SetActive(true);
    pool.ClearPool("Tile");
    ui.Step();
    ASSERT_TRUE(object);

    pool.ReuseGameObject(object);
    EXPECT_EQ(Take(), object);
}

TEST_F(Pool, ReplacesIdleObjectsThatWentWithTheirScene) {
    const Handle<GameObject> idle = Take();
    const Handle<GameObject> used = Take();
    pool.ReuseGameObject(idle);
    MyTool::LoadScene("Second");

    // The idle object went with its scene while the used one survived under the persistent root.
    // The queue entry now refers to nothing, and Take has to build a new object.
    EXPECT_FALSE(idle);
    EXPECT_TRUE(used);
    EXPECT_TRUE(Take()->IsActive());
}

using Resource = FrameworkTest;

TEST_F(Resource, TheNumberSheetHasItsDigitsFirstAndItsSignsFromTheEnd) {
    // Ten digits are found from the front and the signs from the end of the sheet, so an added
    // sprite can shift what a sign maps to.
    EXPECT_EQ(SaveLoadSprites::allNumIconSprites.size(), 15u);
    std::vector<std::string> names;
    for (const char character : std::string("09-+/:"))
        names.push_back(SaveLoadSprites::Character(character)->name);
    EXPECT_THAT(names, testing::ElementsAre("0", "9", "minus", "plus", "slash", "colon"));
    EXPECT_EQ(SaveLoadSprites::SpellIcon(17)->name, "17");
    EXPECT_EQ(SaveLoadSprites::MonsterIcon("no-such-monster"), nullptr);
}

TEST_F(Resource, TheCacheKeepsKindsApart) {
    ResManager& cache = ResManager::Instance();
    const auto* click = cache.GetReses<AudioClip>("Audio", "click");
    ASSERT_NE(click, nullptr);
    // Both calls share one entry, and the log line shows that the second was served from the
    // cache.
    EXPECT_EQ(cache.GetRes<AudioClip>("Audio", "click"), click);
    EXPECT_TRUE(WasLogged("从缓存中读取的:Audio/click"));

    // The same path asked for as a sprite must not return the cached clip.
    EXPECT_EQ(cache.GetRes<Sprite>("Audio/click"), nullptr);
    EXPECT_TRUE(WasLogged("移除无效路径资源:Audio/click"));
    EXPECT_EQ(cache.GetPrefab("No", "Such"), nullptr);
}

class Sound : public FrameworkTest {
protected:
    static int IdlePlayers() {
        const auto* idle = PoolMgr::Instance().GetGameObjectPool("SoundPrefab");
        // No pool exists before the first player comes back, which counts as none idle.
        return idle ? idle->Count() : 0;
    }
};

TEST_F(Sound, PlaysAtThePlayersVolumeUnlessOneIsGiven) {
    ProfileSignals::readAudioVolume = [] { return 0.25f; };
    MyTool::PlayAudio("click");
    MyTool::PlayAudio("misspelt");
    MyTool::PlayAudio("error", 0.75f);
    // The hook is shared by the whole program. Clearing it before the assertion keeps it from
    // reaching later tests when the assertion leaves early.
    ProfileSignals::readAudioVolume = nullptr;

    // An unknown sound name is skipped without a record or an exception.
    ASSERT_THAT(sounds.Names(), testing::ElementsAre("click", "error"));
    EXPECT_EQ(sounds.played[0].volume, 0.25f);
    EXPECT_EQ(sounds.played[1].volume, 0.75f);
}

TEST_F(Sound, PlayersReturnAfterTheirClipInGameTime) {
    for (int i = 0; i < 3; ++i) MyTool::PlayAudio("succeed");
    Time::SetScale(0);
    ui.Run(5);
    EXPECT_EQ(IdlePlayers(), 0);

    Time::SetScale(2);
    // At double speed a clip needs half its length in real time; the extra 0.05 seconds covers the
    // return.
    ui.Run(AudioClips::Load("Audio/succeed")->length / 2 + 0.05f);
    EXPECT_EQ(IdlePlayers(), 3);
}

TEST_F(Sound, AStoppedPlayerDoesNotCutItsNextSoundShort) {
    SoundPlay* player = SoundMgr::Instance().PlaySoundEffect("click", 1);
    // Stopping returns the player at once, so the next sound gets the same one. The return planned
    // for the end of the click must then be dropped, or it would stop the new sound early.
    player->Stop();
    ASSERT_EQ(SoundMgr::Instance().PlaySoundEffect("succeed", 1), player);
    ui.Run(AudioClips::Load("Audio/succeed")->length - 0.05f);
    EXPECT_FALSE(sounds.played.back().stopped);
}

}  // namespace
}  // namespace quorix
