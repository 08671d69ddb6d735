#pragma once

#include <array>
#include <type_traits>
#include <vector>

#include "engine/json/record.h"
#include "engine/json/text.h"

/// The one reader and writer of every record (see QUORIX_RECORD). A field may be a bool, a 32- or 64-bit
/// integer, a float, a string, an enumeration, a record, an optional or smart pointer to a record, or a
/// vector or array of these. A record may have the hooks OnBeforeSerialize() const and OnAfterDeserialize(),
/// and KeptObject() const: a StoredObject that it gives is written in place of its fields.
namespace quorix::json {
namespace detail {

template <class T>
concept List = !std::is_same_v<T, std::string> && requires(T list) {
    list.begin();
};

template <class T>
concept Nullable = requires(T slot) {
    *slot;
    slot.reset();
};

template <Nullable T>
using Pointee = std::remove_cvref_t<decltype(*std::declval<T>())>;

/// What stands for a missing value: numbers 0, texts and lists empty, whatever the fields' own defaults.
template <class T>
void WriteBlank(Writer& writer) {
    if constexpr (Record<T>) {
        const T shape{};
        writer.BeginObject();
        ForEachField(shape, [&writer]<class Field>(std::string_view name, const Field&) {
            writer.Key(name);
            WriteBlank<Field>(writer);
        });
        writer.EndObject();
    } else if constexpr (Nullable<T>) {
        WriteBlank<Pointee<T>>(writer);
    } else if constexpr (List<T>) {
        writer.BeginArray();
        writer.EndArray();
    } else if constexpr (std::is_enum_v<T>) {
        writer.Write(0);
    } else {
        writer.Write(T{});
    }
}

template <class T>
void Write(Writer& writer, const T& value) {
    if constexpr (Record<T>) {
        if constexpr (requires { value.OnBeforeSerialize(); }) value.OnBeforeSerialize();
        if constexpr (requires { value.KeptObject(); }) {
            if (const std::optional<StoredObject> kept = value.KeptObject()) {
                writer.Write(*kept);
                return;
            }
        }
        writer.BeginObject();
        ForEachField(value, [&writer](std::string_view name, const auto& field) {
            writer.Key(name);
            detail::Write(writer, field);
        });
        writer.EndObject();
    } else if constexpr (Nullable<T>) {
        value ? detail::Write(writer, *value) : WriteBlank<T>(writer);
    } else if constexpr (List<T>) {
        writer.BeginArray();
        for (const auto& element : value) detail::Write(writer, element);
        writer.EndArray();
    } else if constexpr (std::is_enum_v<T>) {
        writer.Write(static_cast<std::int32_t>(value));
    } else {
        writer.Write(value);
    }
}

template <class T>
void Read(const Value& source, T& out);

/// A null counts as a member that was left out, except that no slot is ever handed back empty.
template <class T>
void ReadUnlessNull(const Value& source, T& out) {
    if constexpr (Nullable<T>) {
        if constexpr (requires { out.emplace(); }) {
            out.emplace();
        } else {
            out = std::make_unique<Pointee<T>>();
        }
        detail::ReadUnlessNull(source, *out);
    } else if (!source.IsNull()) {
        detail::Read(source, out);
    }
}

template <List T>
void ReadList(const Value& source, T& out) {
    const std::size_t size = source.ArraySize();
    if constexpr (requires { out.resize(size); }) {
        out.clear();
        out.resize(size);
    } else if (size > out.size()) {
        source.FailExpecting("at most " + std::to_string(out.size()) + " elements");
    }
    for (std::size_t index = 0; index < size; ++index)
        detail::ReadUnlessNull(source.Element(index), out[index]);
}

template <class T>
void Read(const Value& source, T& out) {
    if constexpr (Record<T>) {
        ForEachField(out, [&source](std::string_view name, auto& field) {
            if (const std::optional<Value> member = source.Member(name))
                detail::ReadUnlessNull(*member, field);
        });
        if constexpr (requires { out.OnAfterDeserialize(); }) out.OnAfterDeserialize();
    } else if constexpr (List<T>) {
        ReadList(source, out);
    } else if constexpr (std::is_enum_v<T>) {
        std::int32_t number = 0;
        source.Read(number);
        out = static_cast<T>(number);
    } else {
        source.Read(out);
    }
}

}  // namespace detail

template <Record T>
std::string ToJson(const T& record) {
    Writer writer;
    detail::Write(writer, record);
    return writer.Take();
}

/// No record gives the empty text.
template <Record T>
std::string ToJson(const T* record) {
    return record ? json::ToJson(*record) : std::string();
}

/// Sets the fields that the text has members for and leaves the others. Throws json::Error, and then leaves
/// the record as it was.
template <Record T>
void FromJsonOverwrite(std::string_view text, T& record) {
    T changed = record;
    detail::Read(Document(text, T::kRecordName).Root(), changed);
    record = std::move(changed);
}

/// Throws json::Error for a text that is empty, malformed or wrongly typed.
template <Record T>
T FromJson(std::string_view text) {
    T record{};
    detail::Read(Document(text, T::kRecordName).Root(), record);
    return record;
}

/// Nothing where FromJson would throw.
template <Record T>
std::optional<T> TryFromJson(std::string_view text) {
    try {
        return FromJson<T>(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace quorix::json
