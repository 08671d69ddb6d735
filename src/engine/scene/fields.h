#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/game_object.h"

namespace quorix {

struct AudioClip;
class Layout;
struct Sprite;

/// A value that a field cannot take. The loader adds the file, the line and the field's name.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Where the references of a component that is being loaded are looked up.
struct FieldContext {
    GameObject* owner;
    /// The top of the layout being built; no reference leads above it.
    GameObject* top;

    /// "." is the owner. The first name of a path is the nearest object so called below the owner,
    /// else below its parent, and so on up. Throws when there is none.
    GameObject* Resolve(std::string_view reference) const;
    /// A comma-separated list. "Row/*" is every child of Row, "Slot*" every object whose name starts so.
    std::vector<GameObject*> ResolveAll(std::string_view references) const;
};

/// An event whose first handlers a layout may name: onClick="Panel.Close, Counter.Add(5)".
class BoundEvent : public Event<void()> {
public:
    struct Call {
        Handle<GameObject> target;
        std::string method;
        std::string argument;
    };

    void operator()() const;

    std::vector<Call> calls;
};

// One `ParseField` overload per kind of value. A type of your own joins by declaring one beside it.

void ParseField(std::string_view text, const FieldContext&, bool& value);
void ParseField(std::string_view text, const FieldContext&, int& value);
void ParseField(std::string_view text, const FieldContext&, float& value);
void ParseField(std::string_view text, const FieldContext&, std::string& value);
/// Vectors are "x,y,…"; a single number stands for all of them, and a `Vec3` may leave out z.
void ParseField(std::string_view text, const FieldContext&, Vec2& value);
void ParseField(std::string_view text, const FieldContext&, Vec3& value);
void ParseField(std::string_view text, const FieldContext&, Vec4& value);
/// "#RRGGBB", "#RRGGBBAA" or "#RRGGBB/0.5".
void ParseField(std::string_view text, const FieldContext&, Color& value);
/// Resources are given by path; an empty text is none.
void ParseField(std::string_view text, const FieldContext&, const Sprite*& value);
void ParseField(std::string_view text, const FieldContext&, const AudioClip*& value);
void ParseField(std::string_view text, const FieldContext&, const Layout*& value);
void ParseField(std::string_view text, const FieldContext& context, BoundEvent& value);

/// Lets layouts write the members of an enumeration that counts from 0 by name instead of by number.
#define QUORIX_ENUM_NAMES(Type, ...)             \
    constexpr std::string_view EnumNames(Type) { \
        return #__VA_ARGS__;                     \
    }

namespace field_detail {

using Copies = std::unordered_map<const Object*, Object*>;

std::vector<std::string_view> SplitList(std::string_view text);
int ParseEnum(std::string_view text, std::string_view names);
[[noreturn]] void ThrowMissingComponent(const GameObject& object, const std::type_info& type);

template <class T>
T* As(GameObject* object) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return object;
    } else {
        T* component = object->GetComponent<T>();
        if (!component) ThrowMissingComponent(*object, typeid(T));
        return component;
    }
}

template <class T>
void Copy(const T& from, T& to, const Copies&) {
    to = from;
}
template <class T>
void Copy(const Handle<T>& from, Handle<T>& to, const Copies& copies) {
    const auto copy = copies.find(from.Get());
    to = copy == copies.end() ? from.Get() : static_cast<T*>(copy->second);
}
template <class T>
void Copy(const std::vector<Handle<T>>& from, std::vector<Handle<T>>& to, const Copies& copies) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) Copy(from[i], to[i], copies);
}
void Copy(const BoundEvent& from, BoundEvent& to, const Copies& copies);

}  // namespace field_detail

template <class T>
requires std::is_enum_v<T>
void ParseField(std::string_view text, const FieldContext&, T& value) {
    std::string_view names;
    if constexpr (requires { EnumNames(T{}); }) names = EnumNames(T{});
    value = static_cast<T>(field_detail::ParseEnum(text, names));
}

template <class T>
void ParseField(std::string_view text, const FieldContext& context, Handle<T>& value) {
    value = text.empty() ? nullptr : field_detail::As<T>(context.Resolve(text));
}

template <class T>
void ParseField(std::string_view text, const FieldContext& context, std::vector<Handle<T>>& values) {
    values.clear();
    for (GameObject* object : context.ResolveAll(text)) values.emplace_back(field_detail::As<T>(object));
}

/// Comma-separated.
template <class T>
void ParseField(std::string_view text, const FieldContext& context, std::vector<T>& values) {
    values.clear();
    for (const std::string_view item : field_detail::SplitList(text)) {
        ParseField(item, context, values.emplace_back());
    }
}

/// The fields and methods that a component offers to layouts, collected by `Component::Bind`:
///
///     void Bind(Fields& fields) override {
///         QUORIX_FIELDS(fields, title, icons, speed_);   // a trailing underscore is dropped
///         fields.Method("Close", [this] { Close(); });
///     }
class Fields {
public:
    struct Field {
        std::string_view name;
        void* value;
        void (*parse)(std::string_view text, const FieldContext& context, void* value);
        void (*copy)(const void* from, void* to, const field_detail::Copies& copies);
    };
    using Handler = std::function<void(const std::string& argument)>;

    explicit Fields(Component& component) { component.Bind(*this); }

    /// `name` must be a literal.
    template <class T>
    void Add(std::string_view name, T& value) {
        fields_.push_back({name, &value, &Parse<T>, &Copy<T>});
    }
    template <class... T>
    void AddAll(std::string_view names, T&... values) {
        (Add(TakeName(names), values), ...);
    }
    /// A method for bound events and `GameObject::SendMessage`; it takes nothing or one text.
    void Method(std::string_view name, Handler handler);
    void Method(std::string_view name, Action action);

    std::span<const Field> All() const { return fields_; }
    const Field* Find(std::string_view name) const;
    const Handler* FindMethod(std::string_view name) const;

private:
    template <class T>
    static void Parse(std::string_view text, const FieldContext& context, void* value) {
        ParseField(text, context, *static_cast<T*>(value));
    }
    template <class T>
    static void Copy(const void* from, void* to, const field_detail::Copies& copies) {
        field_detail::Copy(*static_cast<const T*>(from), *static_cast<T*>(to), copies);
    }
    static std::string_view TakeName(std::string_view& names);

    std::vector<Field> fields_;
    std::vector<std::pair<std::string_view, Handler>> methods_;
};

#define QUORIX_FIELDS(fields, ...) (fields).AddAll(#__VA_ARGS__, __VA_ARGS__)

}  // namespace quorix
