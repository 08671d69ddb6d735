/*
 * Parses the buff table into game records and refuses combinations that are not allowed. Each row
 * is first read by itself: columns, then effects word by word, then options, and last the rules
 * that depend on all of these. References between buffs are checked in a second pass, because a
 * row may name one further down. Relays can be added afterwards, and tooltips are written only
 * when the records are asked for, since they quote other buffs.
 */
#include "tables/buffs.h"

#include <algorithm>

#include "tables/cells.h"
#include "tables/descriptions.h"
#include "tables/game_limits.h"

namespace quorix::content {
namespace {

using namespace AllEnum;

constexpr std::string_view kSkillNumber = "$";

// With $ the number keeps its default and the value comes from the skill; any other word must be
// an integer, so 25 gives SetValue and 25.
void ReadNumber(const Row& row, std::string_view word, NumSourceType& source, int& number) {
    source = word == kSkillNumber ? NumSourceType::FromSkill : NumSourceType::SetValue;
    if (source == NumSourceType::SetValue) number = row.ToInt(word);
}

AffectValueSource TimesLayersOf(std::string buffId, float perLayer) {
    return {.signType = OperatorSign::Mul,
            .affectType = AffectValueSourceType::BuffLayerNum,
            .buffID = std::move(buffId),
            .buffMulNum = perLayer};
}

AffectValueSource TimesLostHealth(int stepPercent) {
    return {.signType = OperatorSign::Mul,
            .affectType = AffectValueSourceType::LossHpFixedUpAttribute,
            .lossHpFixed = static_cast<float>(stepPercent),
            .lossHpUpAttributeFixed = 1};
}

/// Reads one effect, such as "Hurt SelfFixedAttack $ per-layer=poison", word by word.
class EffectReader {
public:
    EffectReader(const Row& row, const std::string& text)
        : row_(row), text_(text), words_(Split(text, ' ')) {}

    // An attribute's name is tried before the effect kinds, so an attribute change is written
    // without a kind in front. Each branch takes just the words it knows, and whatever remains is
    // an error here.
    ModifierInfo Read() {
        ModifierInfo effect;
        const std::string kind = Next();
        if (const auto attribute = EnumUtils::Parse<AttributeValueType>(kind)) {
            effect.ModiferType = ModiferType::Attribute;
            effect.AttributeValue.attributeType = *attribute;
            ReadAttributeChange(effect.AttributeValue);
        } else {
            effect.ModiferType = ToEnum<ModiferType>(row_, kind);
            ReadArguments(effect);
        }
        if (!AtEnd()) row_.Fail("the effect has a word too many", text_);
        return effect;
    }

private:
    void ReadAttributeChange(AttributeValueSource& value) {
        const std::string number = Next();
        if (number == "-$") {
            // A skill's number is shown as it stands, so it cannot be negative. The buff's own single
            // layer, at -1 a layer, turns the sign.
            value.affect = TimesLayersOf(row_.Text("id"), -1);
            // Returns before looking for per-lost=, as affect holds one multiplier and the buff's
            // own layer has taken it; Read then refuses such a word.
            return;
        }
        ReadNumber(row_, number, value.type, value.CustomFixedValue);
        if (!AtEnd())
            value.affect = TimesLostHealth(ToIntWithin(row_, NextOption("per-lost"), 1, kWholePercent));
    }

    // Words are taken in the order they are written, the source before the number. Kinds under
    // default take no words, so Read rejects anything after them.
    void ReadArguments(ModifierInfo& effect) {
        switch (effect.ModiferType) {
            case ModiferType::Hurt:
                effect.HurtValue.hurtSource = ToEnum<HurtValueSourceType>(row_, Next());
                ReadNumber(row_, Next(), effect.HurtValue.NumSource, effect.HurtValue.FixedNum);
                if (!AtEnd()) effect.HurtValue.affect = TimesLayersOf(NextOption("per-layer"), 1);
                break;
            case ModiferType::Cure:
                effect.cureValue.cureSource = ToEnum<CureValueSourceType>(row_, Next());
                ReadNumber(row_, Next(), effect.cureValue.NumSource, effect.cureValue.FixedNum);
                break;
            case ModiferType::Shield:
                ReadNumber(row_, Next(), effect.ShieldValue.NumSource, effect.ShieldValue.FixedNum);
                break;
            case ModiferType::Charge:
                ReadNumber(row_, Next(), effect.charge.NumSource, effect.charge.FixedNum);
                break;
            case ModiferType::RemoveBuff: effect.removeBuffType = ToEnum<RemoveBuffType>(row_, Next()); break;
            case ModiferType::ActionValue:
                effect.actionValue = ToIntWithin(row_, Next(), -kWholePercent, kWholePercent);
                break;
            // Both parse as kinds, but an attribute change must begin with the attribute's own
            // name, which Read handles.
            case ModiferType::Null:
            case ModiferType::Attribute: row_.Fail("name an effect or the attribute itself", text_);
            default: break;
        }
    }

    bool AtEnd() const { return next_ == words_.size(); }

    std::string Next() {
        if (AtEnd()) row_.Fail("the effect is incomplete", text_);
        return words_[next_++];
    }

    // A word without = is all name, so a bare poison fails here just like a misspelt option.
    std::string NextOption(const std::string& name) {
        const NamedValue option(Next(), "=");
        if (option.name != name) row_.Fail("expected " + name + "=", option.name);
        return option.value;
    }

    // Held by reference, so the reader must not outlive the row; ReadBuff uses it up within one
    // statement.
    const Row& row_;
    std::string text_;
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

// Repeating then= adds another follow-up, while a repeated option of another kind overwrites what
// the earlier one set.
void ReadOption(const Row& row, const NamedValue& option, BuffInfo& buff) {
    if (option.name == "state") {
        buff.stateType = ToEnum<MonsterStateType>(row, option.value);
    } else if (option.name == "every") {
        buff.CallFrequency = row.ToFloat(option.value);
        buff.BuffCalculate = BuffCalculateType::Loop;
        if (buff.CallFrequency <= 0) row.Fail("not a positive number of seconds", option.value);
    } else if (option.name == "layers") {
        // One layer is refused because CheckRules takes a limit above 1 as the mark of stacking.
        buff.MaxLimit = ToIntWithin(row, option.value, 2, kLargestNumber);
    } else if (option.name == "fade") {
        buff.BuffShutDownType = BuffShutDownType::Layer;
    } else if (option.name == "then") {
        buff.OnEndBuffs.push_back(option.value);
    } else if (option.name == "needs") {
        // The second cut: needs=poison:3 arrives as poison:3 and becomes a price of 3 layers of
        // poison.
        const NamedValue price(option.value, ":");
        buff.ValidCondiction = {BuffValidType::CostBuffLayer, price.name,
                                ToIntWithin(row, price.value, 1, kLargestNumber)};
    } else {
        row.Fail("unknown option", option.name);
    }
}

bool Has(const BuffInfo& buff, ModiferType type) {
    return std::ranges::count(buff.Modifiers, type, &ModifierInfo::ModiferType) > 0;
}

/// Refuses what the battle's rules would make endless or useless.
void CheckRules(const Row& row, const BuffInfo& buff) {
    const bool repeats = buff.BuffCalculate == BuffCalculateType::Loop;
    const bool stacks = buff.BuffOverlap == BuffOverlap::StackedLayer ||
                        buff.BuffOverlap == BuffOverlap::ResterAndStackedLayer;
    if (Has(buff, ModiferType::Attribute) && (repeats || buff.BuffShutDownType == BuffShutDownType::Layer)) {
        row.Fail("a repeating or fading attribute change is never taken back", row.Text("options"));
    }
    if (repeats && buff.TimeSource.Num <= 0)
        row.Fail("a repeating buff needs a duration", row.OptionalText("seconds"));
    // Wrong both ways: a stacking overlap without layers=, and layers= with an overlap that does
    // not stack.
    if (stacks != (buff.MaxLimit > 1))
        row.Fail("layers= and a stacking overlap go together", row.Text("overlap"));

    const bool stateLetsDamageThrough = buff.stateType == MonsterStateType::Null ||
                                        buff.stateType == MonsterStateType::Bleed ||
                                        buff.stateType == MonsterStateType::Toxication;
    if (Has(buff, ModiferType::Hurt) && !stateLetsDamageThrough) {
        row.Fail("a buff of this state deals no damage", EnumUtils::GetName(buff.stateType));
    }
}

BuffInfo ReadBuff(const Row& row) {
    BuffInfo buff{.ID = row.Text("id")};
    // The identifier becomes a file name.
    if (buff.ID.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") != std::string::npos) {
        row.Fail("an id holds only small letters, digits and dashes", buff.ID);
    }
    ReadOptionalEnum(row, "target", buff.SelectType);
    ReadOptionalEnum(row, "tag", buff.BuffTag);
    buff.BuffOverlap = ToEnum<BuffOverlap>(row, row.Text("overlap"));
    // An empty chance or duration keeps the record's own default.
    if (const std::string& chance = row.OptionalText("chance"); !chance.empty()) {
        ReadNumber(row, chance, buff.PropSource.NumSource, buff.PropSource.Num);
    }
    if (const std::string& seconds = row.OptionalText("seconds"); !seconds.empty()) {
        buff.TimeSource.Num = seconds == "ever" ? kForever : row.ToFloat(seconds);
    }
    for (const std::string& effect : Split(row.OptionalText("effects"), ';')) {
        buff.Modifiers.push_back(EffectReader(row, effect).Read());
    }
    for (const std::string& option : row.Words("options")) ReadOption(row, {option, "="}, buff);
    CheckRules(row, buff);
    return buff;
}

}  // namespace

// Uniqueness comes first, since a repeated id would silently replace the earlier entry in the map.
Buffs::Buffs(const Table& table) {
    table.RequireUnique("id");
    for (const Row& row : table) buffs_[row.Text("id")] = {row.OptionalText("name"), ReadBuff(row)};
    for (const Row& row : table) CheckReferences(row);
}

// Looks before calling At, so a bad id is reported against the row instead of as a bare
// out_of_range.
const Buff& Buffs::Require(const std::string& id, const Row& row) const {
    if (!buffs_.contains(id)) row.Fail("no such buff", id);
    return At(id);
}

const Buff& Buffs::RequireNamed(const std::string& id, const Row& row) const {
    if (Require(id, row).name.empty()) row.Fail("this buff needs a name to be referred to", id);
    return At(id);
}

// Skips the checks made on table rows: an id already in use has its record replaced, and an
// unknown one in buffIds surfaces only when Records describes the relay and At throws.
void Buffs::AddRelay(const std::string& id, std::vector<std::string> buffIds) {
    buffs_[id].info = {.ID = id, .SelectType = SelectTarget::Self, .OnEndBuffs = std::move(buffIds)};
}

// Desc is filled in on the copies, while the stored buffs stay as they are. Records come out in
// order of id.
std::vector<BuffInfo> Buffs::Records() const {
    std::vector<BuffInfo> records;
    for (const auto& [id, buff] : buffs_) records.emplace_back(buff.info).Desc = DescribeBuff(buff, *this);
    return records;
}

void Buffs::CheckReferences(const Row& row) const {
    const BuffInfo& buff = At(row.Text("id")).info;
    // Allows one step only, which also rules out cycles: a buff that names itself as its follow-up
    // has one and is refused. Body relies on this when it prints follow-ups one level deep.
    for (const std::string& id : buff.OnEndBuffs) {
        if (!Require(id, row).info.OnEndBuffs.empty())
            row.Fail("a follow-up may not have one of its own", id);
    }
    // The tooltip quotes the buff that is spent, hence RequireNamed.
    if (buff.ValidCondiction.ValidType == BuffValidType::CostBuffLayer) {
        const std::string& id = buff.ValidCondiction.costBuffID;
        if (Has(RequireNamed(id, row).info, ModiferType::Attribute)) {
            row.Fail("an attribute change that is spent is never taken back", id);
        }
    }
    for (const ModifierInfo& effect : buff.Modifiers) {
        const AffectValueSource& affect = effect.HurtValue.affect;
        if (affect.affectType == AffectValueSourceType::BuffLayerNum) RequireNamed(affect.buffID, row);
    }
}

// Covers both notations: -20 is negative itself, while -$ keeps the skill's positive number and
// carries the sign in its layer multiplier of -1.
bool IsReduction(const AttributeValueSource& value) {
    return value.CustomFixedValue < 0 || value.affect.buffMulNum < 0;
}

}  // namespace quorix::content
