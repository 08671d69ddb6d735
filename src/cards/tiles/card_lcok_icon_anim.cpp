/*
 * Steps through the sprites in a coroutine that starts when the object is shown, and sets the lock
 * mark each time the frames wrap round.
 */
#include "cards/tiles/card_lcok_icon_anim.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace quorix {

QUORIX_COMPONENT(CardLcokIconAnim);

void CardLcokIconAnim::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, allSprites, updateTimeDistance, loopIs, lockIs, lockIcon, selfImage);
}

void CardLcokIconAnim::OnShow() {
    MyInit();
    UpdateSprite();
    // The first step may already have hidden the object: with one sprite and loopIs off, it wraps
    // at once.
    if (IsShown()) StartCoroutine(Play());
}

// In real time: the details can be opened over a paused battle.
Routine CardLcokIconAnim::Play() {
    co_await WaitRealSeconds(updateTimeDistance);
    while (IsShown()) {
        UpdateSprite();
        co_await WaitRealSeconds(updateTimeDistance);
    }
}

void CardLcokIconAnim::MyInit() {
    curSpriteIndex = 0;
    lockIcon->SetActive(false);
    if (!selfImage) selfImage = Owner()->GetComponent<Image>();
    selfImage->SetSprite(allSprites.at(0));
}

void CardLcokIconAnim::UpdateSprite() {
    // With three sprites the index runs 0, 1, 2, and the next step wraps to 0 and sets the mark.
    if (++curSpriteIndex >= std::ssize(allSprites)) {
        curSpriteIndex = 0;
        lockIcon->SetActive(lockIs);
        if (!loopIs) Owner()->SetActive(false);
    }
    selfImage->SetSprite(allSprites.at(curSpriteIndex));
}

}  // namespace quorix
