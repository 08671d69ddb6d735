/*
 * Turns the text of a layout into field values and finds the objects, resources and methods it
 * refers to. A component's `Bind` fills a `Fields` with pointers to its members, each paired with
 * functions that parse and copy that type. Parsing ends in a `ParseField` overload, and overloads
 * that deal with objects look them up through the `FieldContext`, which searches outwards from the
 * owner. Text that does not fit ends in a `FieldError`.
 */
#include "engine/scene/fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/audio/audio_clip.h"
#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "engine/scene/layout.h"

namespace quorix {
namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
    throw FieldError(fmt::format("\"{}\" is not {}", text, expected));
}

template <class T>
T Require(std::optional<T> value, std::string_view text, std::string_view expected) {
    if (!value) Refuse(text, expected);
    return *value;
}

// Missing trailing numbers leave their components as they were: for a `Vec3`, "1,2" sets x and y
// and keeps z, while "2" gives 2,2,2. Four numbers are refused.
template <class Vector>
void ParseVector(std::string_view text, Vector& value, int leastCount) {
    const auto items = Split(text, ',');
    const int count = static_cast<int>(items.size());
    if (count != 1 && (count < leastCount || count > Vector::length())) {
        Refuse(text, fmt::format("{} numbers", Vector::length()));
    }
    for (int i = 0; i < (count == 1 ? Vector::length() : count); ++i) {
        value[i] = Require(TryParseFloat(items[count == 1 ? 0 : i]), text, "a list of numbers");
    }
}

template <class Resource>
void LoadResource(std::string_view path, const Resource* (*load)(std::string_view), std::string_view kind,
                  const Resource*& value) {
    // Null is a valid result only for an empty path; a path that loads nothing is an error.
    value = path.empty() ? nullptr : load(path);
    if (!value && !path.empty()) throw FieldError(fmt::format("there is no {} \"{}\"", kind, path));
}

void CollectByPrefix(const GameObject& parent, std::string_view prefix, std::vector<GameObject*>& found) {
    for (GameObject* child : parent.Children()) {
        child->Name().starts_with(prefix) ? found.push_back(child) : CollectByPrefix(*child, prefix, found);
    }
}

// `reference` is the whole text and serves only the error message; `rest` is the part still to be
// walked from `start`.
GameObject* Follow(GameObject* start, std::string_view rest, std::string_view reference) {
    GameObject* found = start && !rest.empty() ? start->Find(rest) : start;
    if (!found) throw FieldError(fmt::format("there is no object \"{}\"", reference));
    return found;
}

// Null at the top of the layout, which ends the outward search in both loops that use it.
GameObject* Outer(const GameObject* scope, const GameObject* top) {
    return scope == top ? nullptr : scope->Find("..");
}

/// "[Parent/]Prefix*[/Rest]".
void ResolvePattern(const FieldContext& context, std::string_view pattern, std::vector<GameObject*>& found) {
    const size_t star = pattern.find('*');
    const size_t slash = pattern.rfind('/', star);
    std::vector<GameObject*> matches;
    if (slash != pattern.npos) {
        const std::string_view prefix = pattern.substr(slash + 1, star - slash - 1);
        CollectByPrefix(*context.Resolve(pattern.substr(0, slash)), prefix, matches);
    } else {
        // Without a parent the search widens one level at a time and stops at the first scope with
        // a match, so matches further out are left alone.
        for (GameObject* scope = context.owner; scope && matches.empty(); scope = Outer(scope, context.top)) {
            CollectByPrefix(*scope, pattern.substr(0, star), matches);
        }
    }
    if (matches.empty()) throw FieldError(fmt::format("no object matches \"{}\"", pattern));
    // Clamped because a pattern may end with the star, and `substr` throws when it starts past the
    // end.
    const std::string_view rest = pattern.substr(std::min(star + 2, pattern.size()));
    // One match without the rest of the path fails the whole pattern.
    for (GameObject* match : matches) found.push_back(Follow(match, rest, pattern));
}

}  // namespace

GameObject* FieldContext::Resolve(std::string_view reference) const {
    const std::string_view first = reference.substr(0, reference.find('/'));
    const std::string_view rest = reference.substr(std::min(first.size() + 1, reference.size()));
    if (first == ".") return Follow(owner, rest, reference);
    // The whole reference is passed on, because `GameObject::Find` handles the ".." steps itself.
    if (first == "..") return Follow(owner, reference, reference);
    GameObject* start = nullptr;
    for (GameObject* scope = owner; scope && !start; scope = Outer(scope, top)) {
        // Objects below a scope win over the scope itself. For "Panel/Title", only "Panel" is
        // searched for outwards; "Title" must then lie directly under the Panel that was found, as
        // the search does not resume further out.
        start = scope->FindBelow(first);
        if (!start && scope->Name() == first) start = scope;
    }
    return Follow(start, rest, reference);
}

// Keeps the order of the list; an object that is named twice appears twice.
std::vector<GameObject*> FieldContext::ResolveAll(std::string_view references) const {
    std::vector<GameObject*> found;
    for (const std::string_view item : field_detail::SplitList(references)) {
        item.find('*') == item.npos ? found.push_back(Resolve(item)) : ResolvePattern(*this, item, found);
    }
    return found;
}

void BoundEvent::operator()() const {
    for (const Call& call : calls) {
        // A call whose handle has become empty is passed over, and the remaining ones still run.
        if (call.target) call.target->SendMessage(call.method, call.argument);
    }
    Event::operator()();
}

void ParseField(std::string_view text, const FieldContext&, bool& value) {
    if (text != "true" && text != "false") Refuse(text, "true or false");
    value = text == "true";
}

void ParseField(std::string_view text, const FieldContext&, int& value) {
    value = Require(TryParseInt(text), text, "a whole number");
}

void ParseField(std::string_view text, const FieldContext&, float& value) {
    value = Require(TryParseFloat(text), text, "a number");
}

void ParseField(std::string_view text, const FieldContext&, std::string& value) {
    value = text;
}

void ParseField(std::string_view text, const FieldContext&, Vec2& value) {
    ParseVector(text, value, 2);
}

void ParseField(std::string_view text, const FieldContext&, Vec3& value) {
    ParseVector(text, value, 2);
}

void ParseField(std::string_view text, const FieldContext&, Vec4& value) {
    ParseVector(text, value, 4);
}

void ParseField(std::string_view text, const FieldContext&, Color& value) {
    const std::string_view hex = text.substr(0, text.find('/'));
    if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9)) Refuse(text, "a colour");
    unsigned bits = 0;
    // Comparing the end pointer refuses digits followed by anything else, such as "#12345G", where
    // parsing stops early.
    if (std::from_chars(hex.begin() + 1, hex.end(), bits, 16).ptr != hex.end()) Refuse(text, "a colour");
    // With nine characters the lowest byte is alpha: "#FF000080" gives the colour FF0000 and 128 /
    // 255, about 0.5. A number after a slash replaces that alpha.
    value = hex.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 255) / 255);
    if (hex.size() < text.size())
        value.a = Require(TryParseFloat(text.substr(hex.size() + 1)), text, "a colour");
}

void ParseField(std::string_view text, const FieldContext&, const Sprite*& value) {
    LoadResource(text, Sprites::Load, "sprite", value);
}

void ParseField(std::string_view text, const FieldContext&, const AudioClip*& value) {
    LoadResource(text, AudioClips::Load, "clip", value);
}

void ParseField(std::string_view text, const FieldContext&, const Layout*& value) {
    LoadResource(text, Layouts::Load, "layout", value);
}

void ParseField(std::string_view text, const FieldContext& context, BoundEvent& value) {
    value.calls.clear();
    // The list is split before brackets are looked at, so an argument cannot contain a comma.
    for (const std::string_view item : field_detail::SplitList(text)) {
        const std::string_view head = item.substr(0, item.find('('));
        const std::string_view brackets = item.substr(head.size());
        // The last dot counts, since the path may contain dots too: "../Panel.Close(5)" gives the
        // object "../Panel", the method "Close" and the argument "5". A leading dot, as in
        // ".Close", means the owner.
        const size_t dot = head.rfind('.');
        if (dot == head.npos || (!brackets.empty() && !brackets.ends_with(')')))
            Refuse(item, "Object.Method");

        BoundEvent::Call call{context.Resolve(dot == 0 ? "." : head.substr(0, dot)),
                              std::string(head.substr(dot + 1))};
        if (!brackets.empty()) call.argument = brackets.substr(1, brackets.size() - 2);
        // Checked while loading, because `SendMessage` reports an unknown method only through its
        // result, which `BoundEvent` ignores. The pointer is compared at once, as it dies with the
        // temporary `Fields`.
        const bool isBound = std::ranges::any_of(call.target->Components(), [&](const auto& component) {
            return Fields(*component).FindMethod(call.method) != nullptr;
        });
        if (!isBound) throw FieldError(fmt::format("{} has no method {}", call.target->Name(), call.method));
        value.calls.push_back(std::move(call));
    }
}

std::vector<std::string_view> field_detail::SplitList(std::string_view text) {
    auto items = Split(Trim(text), ',');
    std::ranges::transform(items, items.begin(), Trim);
    return items;
}

// A name's position is its value: in "Left, Center, Right", "Right" gives 2. A whole number is
// accepted as well and is not checked against the names.
int field_detail::ParseEnum(std::string_view text, std::string_view names) {
    const auto members = SplitList(names);
    const auto member = std::ranges::find(members, text);
    if (member != members.end()) return static_cast<int>(member - members.begin());
    return Require(TryParseInt(text), text,
                   names.empty() ? "a whole number" : fmt::format("one of {}", names));
}

void field_detail::ThrowMissingComponent(const GameObject& object, const std::type_info& type) {
    throw FieldError(fmt::format("\"{}\" has no {}", object.Name(), TypeName(type)));
}

// Targets that were cloned along are replaced by their copies, and others stay as they are.
// Handlers added in code are not carried over.
void field_detail::Copy(const BoundEvent& from, BoundEvent& to, const Copies& copies) {
    to.calls = from.calls;
    // Source and destination may be the same handle, because the overload for handles looks up the
    // old target before it assigns.
    for (BoundEvent::Call& call : to.calls) Copy(call.target, call.target, copies);
}

void Fields::Method(std::string_view name, Handler handler) {
    methods_.emplace_back(name, std::move(handler));
}

void Fields::Method(std::string_view name, Action action) {
    // The wrapper drops the argument, so a message with one still reaches a method that takes
    // none.
    Method(name, [action = std::move(action)](const std::string&) { action(); });
}

// The result points into `fields_`: it lasts no longer than this `Fields` and may dangle once
// another field is added.
const Fields::Field* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(fields_, name, &Field::name);
    return found == fields_.end() ? nullptr : &*found;
}

const Fields::Handler* Fields::FindMethod(std::string_view name) const {
    const auto found =
        std::ranges::find_if(methods_, [name](const auto& method) { return method.first == name; });
    return found == methods_.end() ? nullptr : &found->second;
}

// Cuts the first name off `names`: "title, speed_" yields "title" and leaves " speed_", which then
// yields "speed". `AddAll` relies on its fold running from left to right, so that names and values
// stay paired.
std::string_view Fields::TakeName(std::string_view& names) {
    const size_t comma = std::min(names.find(','), names.size());
    std::string_view name = Trim(names.substr(0, comma));
    names.remove_prefix(std::min(comma + 1, names.size()));
    if (name.ends_with('_')) name.remove_suffix(1);
    return name;
}

}  // namespace quorix
