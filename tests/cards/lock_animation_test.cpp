/*
 * Runs the lock animation twice on one object and checks its sprites by time, then whether the
 * mark it covers comes back.
 */
#include <gtest/gtest.h>

#include "cards/tiles/card_lcok_icon_anim.h"
#include "engine/ui/image.h"
#include "support/ui_driver.h"

namespace quorix {
namespace {

TEST(LockAnimation, StandsInForTheMarkUntilItsLastFrameAndCanBeReplayed) {
    UiDriver ui;
    ui.ShowXml(R"(
        <Object name="Lock">
          <Image name="Mark" size="50" sprite="UI/badge_lock"/>
          <Image name="Closing" size="50" active="false">
            <CardLcokIconAnim allSprites="UI/lock_anim_0, UI/lock_anim_1, UI/lock_anim_2, UI/lock_anim_3"
                              loopIs="false" lockIcon="Mark"/>
          </Image>
        </Object>)");
    auto* animation = ui.Get<CardLcokIconAnim>("Closing");

    // The second pass replays the same component and ends the other way, with the mark left
    // hidden.
    for (const bool locks : {true, false}) {
        animation->lockIs = locks;
        animation->Owner()->SetActive(true);
        EXPECT_EQ(animation->selfImage->GetSprite(), animation->allSprites[1]) << "the first step is at once";
        // Sprite 1 shows on activation and sprite 2 by 0.15 seconds; by 0.35 the animation has
        // switched itself off.
        ui.Run(0.15f);
        EXPECT_EQ(animation->selfImage->GetSprite(), animation->allSprites[2]);
        EXPECT_FALSE(ui.IsShown("Mark"));
        ui.Run(0.2f);
        EXPECT_FALSE(ui.IsShown("Closing"));
        EXPECT_EQ(ui.IsShown("Mark"), locks);
    }
}

}  // namespace
}  // namespace quorix
