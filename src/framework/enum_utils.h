/*
 * Recovers the names and values of an enumeration from the text of its own declaration. The macro
 * keeps that text as a string literal, the first query for a type parses it into a list, and later
 * queries walk the same list in declaration order. Names are views into the literal, so they stay
 * valid for the whole run.
 */
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

/// Declares an enumeration whose members EnumUtils can list and name. Every member is written `Name = value`,
/// in ascending order.
#define QUORIX_ENUM(Type, ...)                       \
    enum class Type : std::int32_t { __VA_ARGS__ };  \
    constexpr std::string_view DeclarationOf(Type) { \
        return #__VA_ARGS__;                         \
    }

namespace quorix {

/// The members of an enumeration declared with QUORIX_ENUM.
class EnumUtils {
public:
    template <class T>
    static int GetEnumLength() {
        // Counts members, which is not the highest value plus one: values 0, 1 and 5 give 3.
        return static_cast<int>(Members<T>().size());
    }

    template <class T>
    static std::vector<T> GetEnumValues() {
        std::vector<T> values;
        for (const Member& member : Members<T>()) values.push_back(static_cast<T>(member.value));
        return values;
    }

    /// Empty for a value that is no member.
    template <class T>
    static std::string_view GetName(T value) {
        // If two members share a value, the one declared first gives the name.
        for (const Member& member : Members<T>()) {
            if (static_cast<T>(member.value) == value) return member.name;
        }
        return {};
    }

    template <class T>
    static std::optional<T> Parse(std::string_view name) {
        for (const Member& member : Members<T>()) {
            if (member.name == name) return static_cast<T>(member.value);
        }
        return std::nullopt;
    }

private:
    struct Member {
        std::string_view name;
        std::int32_t value = 0;
    };

    template <class T>
    static const std::vector<Member>& Members() {
        // Each T has its own list, built on first use. `T{}` only selects the overload of
        // DeclarationOf, so zero need not be a member.
        static const std::vector<Member> members = ParseDeclaration(DeclarationOf(T{}));
        return members;
    }

    // Takes words in pairs: `A = 0, B = 1` is read as A, 0, B, 1. Values must be plain decimal
    // numbers, because an expression with spaces would shift the pairs.
    static std::vector<Member> ParseDeclaration(std::string_view text) {
        const auto nextWord = [&text] {
            constexpr std::string_view kSeparators = " ,=";
            // Relies on a word still being ahead, so a declaration must not end in a comma.
            text.remove_prefix(text.find_first_not_of(kSeparators));
            const std::string_view word = text.substr(0, text.find_first_of(kSeparators));
            text.remove_prefix(word.size());
            return word;
        };
        std::vector<Member> members;
        while (!text.empty()) {
            Member& member = members.emplace_back(Member{nextWord()});
            const std::string_view number = nextWord();
            // The end pointer is needed because the view is not null-terminated: the rest of the
            // declaration follows it.
            std::from_chars(number.data(), number.data() + number.size(), member.value);
        }
        return members;
    }
};

}  // namespace quorix
