/*
 * Plays the short effects for gained things on objects borrowed from the pool. SettingInitInfo
 * fills in the looks and then starts the rise, whose end hands the object back. The fade runs
 * apart from it, started by a ColorAnim whenever its object is shown. Since the objects are used
 * again, each start has to undo what the last use left behind: position, alpha and borrowed
 * digits.
 */
#include "data/views/drop_effects.h"

#include "engine/scene/fields.h"
#include "engine/scene/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/my_tool.h"
#include "framework/resources/pool_mgr.h"
#include "framework/resources/save_load_sprites.h"
#include "framework/widgets/named_choice.h"

namespace quorix {

QUORIX_COMPONENT(EggAnim);
QUORIX_COMPONENT(MonsterCardAnim);
QUORIX_COMPONENT(NumberAnim);
QUORIX_COMPONENT(EggColorAnim);
QUORIX_COMPONENT(MonsterCardColorAnim);
QUORIX_COMPONENT(NumColorAnim);

namespace {

constexpr float kStartHeight = 400;
constexpr float kRiseDistance = 150;
constexpr float kPictureRiseSeconds = 1.5f;
constexpr float kNumberRiseSeconds = 2;
constexpr float kFadeSeconds = 3;

/// The children of `borrowedRow` go back to the pool along with the effect.
void RiseAndReturn(GameObject* effect, float seconds, GameObject* borrowedRow = nullptr) {
    // A pooled object still stands where its last rise ended, so it is put back at 400 before it
    // climbs to 550.
    effect->SetLocalPosition({0, kStartHeight, 0});
    Tweens::LocalMoveY(effect, kStartHeight + kRiseDistance, seconds).OnComplete([effect, borrowedRow] {
        // The row is emptied before its effect goes back; otherwise the old coin, sign and digits
        // would stand in front of the next amount.
        if (borrowedRow) PoolMgr::Instance().ReuseChildren(borrowedRow);
        PoolMgr::Instance().ReuseGameObject(effect);
    });
}

/// A rise ends before its fade, so the fade of the last use may still be running.
template <class Target>
void FadeOut(Target* target) {
    // A picture is returned after 1.5 seconds while its fade takes 3. An old fade that still ran
    // would go on pulling down the alpha that is set to 1 here.
    Tweens::Kill(target);
    target->SetAlpha(1);
    Tweens::Fade(target, 0, kFadeSeconds);
}

}  // namespace

void EggAnim::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, picture);
}

void EggAnim::SettingInitInfo(const EggBaseInfo* baseInfo) {
    if (!baseInfo) {
        // No rise is started on this path, so nothing else would return the object.
        PoolMgr::Instance().ReuseGameObject(Owner());
        return;
    }
    SettingSelfRarity(*baseInfo);
    PlayAnim();
}

void EggAnim::SettingSelfRarity(const EggBaseInfo& baseInfo) {
    picture->ShowRarity(baseInfo.Rare);
}

void EggAnim::PlayAnim() {
    RiseAndReturn(Owner(), kPictureRiseSeconds);
}

void MonsterCardAnim::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, face);
}

void MonsterCardAnim::SettingInitInfo(const UserMonsterInfo& monsterInfo) {
    // For an unknown kind the pictures stay as the last use left them, but the badge is still set
    // and the rise still runs, since the rise is what returns the object.
    if (const MonsterBaseInfo* kind = monsterInfo.BaseInfo()) {
        SettingBgs(*kind);
        SettingFlames(*kind);
        SettingRarity(*kind);
        SettingSelfIcon(*kind);
    }
    SettingNewIconState(monsterInfo);
    PlayAnim();
}

void MonsterCardAnim::SettingBgs(const MonsterBaseInfo& kind) {
    ShowNamed(face->Bgs, kind.rare);
}

void MonsterCardAnim::SettingFlames(const MonsterBaseInfo& kind) {
    ShowNamed(face->Flames, kind.rare);
}

void MonsterCardAnim::SettingRarity(const MonsterBaseInfo& kind) {
    ShowNamed(face->Rarity, kind.rare);
}

void MonsterCardAnim::SettingSelfIcon(const MonsterBaseInfo& kind) {
    face->ShowPortrait(kind);
}

void MonsterCardAnim::SettingNewIconState(const UserMonsterInfo& monsterInfo) {
    face->ShowNew(monsterInfo.newIs == 1);
}

void MonsterCardAnim::PlayAnim() {
    RiseAndReturn(Owner(), kPictureRiseSeconds);
}

void NumberAnim::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, NumberGrid);
}

void NumberAnim::SettingInitInfo(int numInfo, bool addIs) {
    SettingInitInfo(std::to_string(numInfo), addIs);
}

void NumberAnim::SettingInitInfo(const std::string& numInfo, bool addIs) {
    const auto append = [this](const Sprite* sprite) {
        MyTool::TakeFromPool(GameObjName::numAnim, NumberGrid)->GetComponent<Image>()->SetSprite(sprite);
    };
    // Children are taken in reading order: coin, sign, digits. The text "-250" with addIs false
    // gives the coin, one minus from the flag, then 2, 5 and 0; the text's own minus is skipped.
    MyTool::TakeFromPool(GameObjName::goldIconAnim, NumberGrid);
    append(SaveLoadSprites::Sign(addIs ? NumberSign::Plus : NumberSign::Minus));
    for (const char character : numInfo) {
        if (character >= '0' && character <= '9') append(SaveLoadSprites::Character(character));
    }
    PlayAnim();
}

void NumberAnim::PlayAnim() {
    // Only this effect hands over a row, because it alone fills one from the pool.
    RiseAndReturn(Owner(), kNumberRiseSeconds, NumberGrid);
}

void ColorAnim::OnShow() {
    // Looked up at each showing rather than once, as the children of a pooled object can differ
    // between uses.
    selfImage = FindImage();
    PlayColorAnim();
}

void ColorAnim::PlayColorAnim() {
    // A group fades its whole subtree, so it goes before the image. With neither, nothing fades.
    if (auto* group = Owner()->GetComponent<CanvasGroup>()) {
        FadeOut(group);
    } else if (selfImage) {
        FadeOut(selfImage.Get());
    }
}

Image* ColorAnim::FindImage() const {
    return Owner()->GetComponent<Image>();
}

Image* NumColorAnim::FindImage() const {
    // Takes an image from the object or its children, where the amount's pictures are.
    return Owner()->GetComponentInChildren<Image>();
}

}  // namespace quorix
