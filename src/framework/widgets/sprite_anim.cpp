/*
 * Steps through a list of sprites on a repeating timer and wraps at its end. `OnShow` draws the
 * first sprite before it starts the timer, so the list must not be empty: `at` throws.
 */
#include "framework/widgets/sprite_anim.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace quorix {

QUORIX_COMPONENT(SpriteAnim);

void SpriteAnim::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, allSprites, selfType, updateTimeDistance, loopIs, selfSprite, selfImage);
}

void SpriteAnim::OnShow() {
    curSpriteIndex = 0;
    ShowFrame();
    InvokeRepeating(0, updateTimeDistance, [this] { UpdateSprite(); });
}

void SpriteAnim::UpdateSprite() {
    if (++curSpriteIndex >= allSprites.size()) curSpriteIndex = 0;
    ShowFrame();
    if (selfType != 0 && !loopIs) CancelInvoke();
}

void SpriteAnim::ShowFrame() {
    // A reference, so the image found below is kept for later frames.
    Handle<Image>& picture = selfType == 0 ? selfSprite : selfImage;
    if (!picture) picture = Owner()->GetComponent<Image>();
    picture->SetSprite(allSprites.at(curSpriteIndex));
}

}  // namespace quorix
