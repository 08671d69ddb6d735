/*
 * Shows card faces, egg pictures and prize effects through the UI driver and checks what is
 * visible, not what was requested. Most tests use one object twice, because faces are refilled and
 * effects are reused, and anything left from the first use would show in the second. Effects run
 * on simulated time: a test waits until one appears, runs a set number of seconds and then looks.
 */
#include "data/views/card_face.h"
#include "data/views/egg_picture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/resources/save_load_sprites.h"
#include "player_data/player_fixture.h"

namespace quorix {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Adds to Player a way to read numbers that are drawn as one sprite per character and so have no
// text to query.
class Views : public Player {
protected:
    /// The digits and signs that the shown children of a row display.
    std::string Characters(const std::string& row) {
        // Each shown child is matched by its sprite against the twelve known characters, in child
        // order. Hidden children and other images add nothing, so leftovers of a longer number
        // appear only if they are still shown.
        std::string text;
        for (const GameObject* child : ui.Find(row)->Children()) {
            const Image* image = child->GetComponent<Image>();
            for (const char character : std::string("0123456789+-")) {
                if (child->IsActive() && image &&
                    image->GetSprite() == SaveLoadSprites::Character(character)) {
                    text += character;
                }
            }
        }
        return text;
    }
};

// The first card sets everything that the second lacks: two digits, the SSR decorations and the
// lock. In the last step the new mark takes the place of the level.
TEST_F(Views, ARefilledFaceShowsNothingOfItsLastCard) {
    auto* face = ui.Show("Parts/CardFace")->GetComponent<CardFace>();
    const CardPtr veteran = NewCard(145);
    veteran->LV = 60;
    veteran->LOCK = 1;
    face->ShowCard(*veteran);
    EXPECT_EQ(Characters("CardFace/Level"), "60");
    EXPECT_THAT(ui.FindAll("CardFace/SSR"), SizeIs(4));
    EXPECT_TRUE(ui.IsShown("IconLock"));

    const CardPtr novice = NewCard(1);
    face->ShowCard(*novice);
    EXPECT_EQ(Characters("CardFace/Level"), "1");
    EXPECT_THAT(ui.FindAll("CardFace/SSR"), IsEmpty());
    EXPECT_FALSE(ui.IsShown("IconLock"));

    novice->newIs = 1;
    face->ShowCard(*novice);
    EXPECT_TRUE(ui.IsShown("IconNew"));
    EXPECT_FALSE(ui.IsShown("CardFace/Level"));
}

// The sheet has four rows, one for each rarity, with three faces of different scale and one egg in
// each.
TEST_F(Views, EveryRarityIsDrawnAtEverySize) {
    const GameObject* sheet = ui.ShowXml(R"(<Image name="Sheet" anchor="stretch" color="#40308A">
      <Repeat count="4" step="0,300">
        <Include name="Small" layout="Parts/CardFace" at="20,60,128,142" scale="0.75"/>
        <Include name="Plain" layout="Parts/CardFace" at="150,60,128,142"/>
        <Include name="Large" layout="Parts/CardFace" at="350,60,128,142" scale="1.6"/>
        <Include name="Egg" layout="Parts/EggPicture" at="570,60,128,128"/>
      </Repeat></Image>)");
    const auto faces = sheet->GetComponentsInChildren<CardFace>();
    const auto eggs = sheet->GetComponentsInChildren<EggPicture>();
    for (size_t index = 0; index < faces.size(); ++index) {
        // Faces are found row by row, so index 11 is in row 3, which asks for rarity 4, "SSR", and
        // gets level 55. The index runs on across rows, so the last rarity needs at least 12 kinds
        // or at() throws.
        const size_t row = index / 3;
        const std::string rare = GameData::GetCurrentShowMonsterCardRare(static_cast<int>(row) + 1);
        const CardPtr card = NewCard(GameData::allUserMonsterInfos.at(rare).at(index)->ID);
        card->LV = static_cast<int>(index) * 5;
        card->newIs = index % 4 == 1;
        card->LOCK = index % 2 == 0;
        faces[index]->ShowCard(*card);
        faces[index]->ShowSelected(index == 4);
        faces[index]->ShowCheck(index == 7);
        EXPECT_TRUE(faces[index]->selfImage->GetSprite()) << card->MID;
        eggs[row]->ShowEgg(UserEggInfo(*GameData::EggKindOf(rare)));
        eggs[row]->ShowCrack(row == 1);
    }
    ui.Step();
    ui.Snapshot("card_faces");
}

// The effect rises, ends and is hidden after about two seconds in all. The second number must
// reuse the same object and show exactly "-20", which fails if any character of "+3500" stays in
// the grid.
TEST_F(Views, ANumberRisesAndLeavesAnEmptyGridForTheNext) {
    GameData::PlayNumberAnim(3500, true);
    ui.RunUntilShown("NumberAnim");
    GameObject* effect = ui.Find("NumberAnim");
    ui.Run(0.3f);
    ui.Snapshot("drop_number");
    EXPECT_EQ(Characters("NumberGrid"), "+3500");
    EXPECT_GT(effect->LocalPosition().y, 400);
    ui.Run(1.8f);
    EXPECT_FALSE(effect->IsActive());

    GameData::PlayNumberAnim(-20, false);
    ui.RunUntilShown("NumberAnim");
    EXPECT_EQ(ui.Find("NumberAnim"), effect);
    EXPECT_EQ(Characters("NumberGrid"), "-20");
    EXPECT_THAT(ui.FindAll("GoldIconAnim"), SizeIs(1));
}

// Both uses are measured 0.3 seconds after they appear. An effect that kept its faded alpha would
// be fainter the second time, so nearly equal values show that the fade starts over.
TEST_F(Views, AReusedEffectFadesAfresh) {
    const CardPtr card = NewCard(100);
    card->newIs = 1;
    std::vector<float> alphas;
    for (int use = 0; use < 2; ++use) {
        GameData::PlayMonsterCardAnim(card);
        ui.RunUntilShown("MonsterCardAnim");
        ui.Run(0.3f);
        ui.Snapshot("drop_card");
        EXPECT_TRUE(ui.IsShown("MonsterCardAnim/IconNew"));
        alphas.push_back(ui.Get<CanvasGroup>("MonsterCardAnim")->Alpha());
        ui.Run(1.3f);
        EXPECT_THAT(ui.FindAll("MonsterCardAnim"), IsEmpty());
    }
    EXPECT_LT(alphas[0], 1);
    EXPECT_NEAR(alphas[1], alphas[0], 0.02);
}

// The null kind is queued first, so it also must not hold up the egg behind it. The queue empties
// and only the SR egg is shown.
TEST_F(Views, AnEggEffectWithoutAKindShowsNothing) {
    GameData::PlayEggAnim(nullptr);
    GameData::PlayEggAnim(GameData::EggKindOf("SR"));
    ui.RunUntil([] { return GameData::fallPrizeAnimEvents.empty(); });
    ui.Snapshot("drop_egg");
    EXPECT_THAT(ui.FindAll("EggAnim"), SizeIs(1));
    EXPECT_TRUE(ui.IsShown("EggAnim/SR"));
}

}  // namespace
}  // namespace quorix
