/*
 * Shows a random monster card and keeps replacing it with another. RefreshSelfIcon shrinks the
 * object, picks the next card while nothing can be seen, grows it back, and lets ScheduleNextCard
 * queue the next round. OnShow only picks a card; the loop begins with a call of RefreshSelfIcon.
 */
#include "shell/card_anim.h"

#include "data/design/static_data_root.h"
#include "data/rules/game_data.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/tween.h"
#include "engine/ui/image.h"
#include "framework/resources/save_load_sprites.h"
#include "framework/widgets/named_choice.h"

namespace quorix {
namespace {

constexpr float kScaleSeconds = 1;
// One second to shrink, one to grow and this rest make the five seconds of a round.
constexpr float kRestSeconds = 3;

}  // namespace

QUORIX_COMPONENT(CardAnim);

void CardAnim::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, slefIcon, Rarity);
    fields.Method("RefreshSelfIcon", Action([this] { RefreshSelfIcon(); }));
}

void CardAnim::OnShow() {
    uIPanelIsClose = false;
    Refresh();
}

void CardAnim::OnHide() {
    // A tween may still complete after the panel is hidden; the flag then keeps ScheduleNextCard
    // from queuing another round.
    uIPanelIsClose = true;
    CancelInvoke();
}

void CardAnim::Refresh() {
    const std::vector<int>& kinds = GameData::allMonsterCardID;
    if (kinds.empty()) return;
    const int kind = kinds[Random::Looks().Range(0, static_cast<int>(kinds.size()))];
    const MonsterBaseInfo* monster = MonsterKind(kind);
    if (!monster) return;

    if (const Sprite* icon = SaveLoadSprites::MonsterIcon(monster->resPath)) slefIcon->SetSprite(icon);
    ShowNamed(Rarity, monster->rare);
}

void CardAnim::RefreshSelfIcon() {
    Tweens::Scale(Owner(), 0, kScaleSeconds).SetEase(Ease::InBack).OnComplete([this] {
        Refresh();
        Tweens::Scale(Owner(), Vec3(1, 1, 0), kScaleSeconds).SetEase(Ease::OutBack).OnComplete([this] {
            ScheduleNextCard();
        });
    });
}

void CardAnim::ScheduleNextCard() {
    if (!uIPanelIsClose) Invoke(kRestSeconds, [this] { RefreshSelfIcon(); });
}

}  // namespace quorix
