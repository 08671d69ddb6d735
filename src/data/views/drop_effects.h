/// The pooled card, egg and amount of gold that rise and fade when they are gained. Each returns to the pool
/// by itself.
#pragma once

#include <string>

#include "data/views/card_face.h"
#include "data/views/egg_picture.h"

namespace quorix {

class Image;

class EggAnim : public Component {
public:
    void Bind(Fields& fields) override;

    /// Without a kind it returns to the pool at once.
    void SettingInitInfo(const EggBaseInfo* baseInfo);
    void SettingSelfRarity(const EggBaseInfo& baseInfo);
    void PlayAnim();

    Handle<EggPicture> picture;
};

class MonsterCardAnim : public Component {
public:
    void Bind(Fields& fields) override;

    void SettingInitInfo(const UserMonsterInfo& monsterInfo);
    void SettingBgs(const MonsterBaseInfo& kind);
    void SettingFlames(const MonsterBaseInfo& kind);
    void SettingRarity(const MonsterBaseInfo& kind);
    void SettingSelfIcon(const MonsterBaseInfo& kind);
    void SettingNewIconState(const UserMonsterInfo& monsterInfo);
    void PlayAnim();

    Handle<CardFace> face;
};

class NumberAnim : public Component {
public:
    void Bind(Fields& fields) override;

    void SettingInitInfo(int numInfo, bool addIs);
    /// Shows the coin, a plus or a minus, and the digits of the text; its other characters are skipped.
    void SettingInitInfo(const std::string& numInfo, bool addIs);
    void PlayAnim();

    Handle<GameObject> NumberGrid;
};

/// Fades its object out at each showing: as a whole if it has a CanvasGroup, otherwise its image.
class ColorAnim : public Component {
public:
    void OnShow() override;
    void PlayColorAnim();

    Handle<Image> selfImage;

protected:
    virtual Image* FindImage() const;
};

class EggColorAnim : public ColorAnim {};

class MonsterCardColorAnim : public ColorAnim {};

class NumColorAnim : public ColorAnim {
protected:
    Image* FindImage() const override;
};

}  // namespace quorix
