#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace quorix {

struct Sprite;

/// The signs at the end of the number sheet, by their distance from its end.
enum class NumberSign { Minus = 5, Plus = 4, Slash = 3, Colon = 2 };

/// Fills the tables of skill icons, monster pictures and number sprites when it starts.
class SaveLoadSprites : public Component {
public:
    using Table = std::map<std::string, const Sprite*, std::less<>>;

    void Bind(Fields& fields) override;
    void OnStart() override;

    // These give null for what the tables lack.
    static const Sprite* SpellIcon(std::string_view name);
    static const Sprite* SpellIcon(int skillId) { return SpellIcon(std::to_string(skillId)); }
    static const Sprite* MonsterIcon(std::string_view name);
    static const Sprite* Digit(int digit);
    static const Sprite* Sign(NumberSign sign);
    /// The sprite of a digit or of one of "-+/:".
    static const Sprite* Character(char character);

    static inline Table allSpellIconSprites;
    static inline Table allMonsterCardIconSprites;
    static inline std::map<int, const Sprite*> allNumIconSprites;

    std::string spellIconSpritesFilePath = "Spells";
    std::string monsterIconSpritesFilePath = "Monster";
    std::string numIconSpritesFilePath = "Number";
    std::vector<const Sprite*> allSpellIcons;
    std::vector<const Sprite*> allMonsterIcons;
};

}  // namespace quorix
