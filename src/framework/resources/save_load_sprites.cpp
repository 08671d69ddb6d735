/*
 * Loads the skill, monster and number sprites at start into static tables, which the lookup
 * functions read without needing an instance. Icons are found by sprite name, number sprites by
 * position: digits count from the front and signs from the back. Until `OnStart` has run, the
 * tables are empty and lookups give null.
 */
#include "framework/resources/save_load_sprites.h"

#include "engine/render/sprite.h"
#include "engine/scene/fields.h"

namespace quorix {
namespace {

void AddByName(const std::vector<const Sprite*>& sprites, SaveLoadSprites::Table& table) {
    // The first sprite of a name stays; later ones with the same name are ignored.
    for (const Sprite* sprite : sprites) table.try_emplace(sprite->name, sprite);
}

template <class Map, class Key>
const Sprite* Find(const Map& table, const Key& key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second;
}

}  // namespace

QUORIX_COMPONENT(SaveLoadSprites);

void SaveLoadSprites::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, spellIconSpritesFilePath, monsterIconSpritesFilePath, numIconSpritesFilePath);
}

void SaveLoadSprites::OnStart() {
    allSpellIcons = Sprites::LoadAll(spellIconSpritesFilePath);
    AddByName(allSpellIcons, allSpellIconSprites);
    allMonsterIcons = Sprites::LoadAll(monsterIconSpritesFilePath);
    AddByName(allMonsterIcons, allMonsterCardIconSprites);

    const auto sheetAndParts = Sprites::LoadAll(numIconSpritesFilePath);
    // Entry 0 is skipped, so key 0 holds entry 1. A list of one entry or none adds nothing.
    for (int key = 0; key + 1 < std::ssize(sheetAndParts); ++key)
        allNumIconSprites[key] = sheetAndParts[key + 1];
}

const Sprite* SaveLoadSprites::SpellIcon(std::string_view name) {
    return Find(allSpellIconSprites, name);
}

const Sprite* SaveLoadSprites::MonsterIcon(std::string_view name) {
    return Find(allMonsterCardIconSprites, name);
}

const Sprite* SaveLoadSprites::Digit(int digit) {
    return Find(allNumIconSprites, digit);
}

const Sprite* SaveLoadSprites::Sign(NumberSign sign) {
    // With 15 number sprites, `Minus` is key 15 - 5 = 10 and `Colon` is key 13. With none loaded
    // the key is negative and nothing is found.
    return Find(allNumIconSprites, static_cast<int>(allNumIconSprites.size()) - static_cast<int>(sign));
}

const Sprite* SaveLoadSprites::Character(char character) {
    switch (character) {
        case '-': return Sign(NumberSign::Minus);
        case '+': return Sign(NumberSign::Plus);
        case '/': return Sign(NumberSign::Slash);
        case ':': return Sign(NumberSign::Colon);
        default: return character >= '0' && character <= '9' ? Digit(character - '0') : nullptr;
    }
}

}  // namespace quorix
