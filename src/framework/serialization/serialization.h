#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "engine/json/record.h"

namespace quorix {

/// Makes a record of a list, because a stored text is always an object.
template <class T>
class Serialization {
    std::vector<T> target;

public:
    Serialization() = default;
    explicit Serialization(std::vector<T> list) : target(std::move(list)) {}

    const std::vector<T>& ToList() const { return target; }

    QUORIX_RECORD(Serialization, target)
};

/// Makes a record of a dictionary, which travels as two parallel lists.
template <class TKey, class TValue>
class SerializationDictionary {
    mutable std::vector<TKey> keys;
    mutable std::vector<TValue> values;
    std::map<TKey, TValue> target;

public:
    SerializationDictionary() = default;
    explicit SerializationDictionary(std::map<TKey, TValue> dictionary) : target(std::move(dictionary)) {}

    const std::map<TKey, TValue>& ToDictionary() const { return target; }

    void OnBeforeSerialize() const {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : target) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    void OnAfterDeserialize() {
        target.clear();
        for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i)
            target.emplace(keys[i], values[i]);
    }

    QUORIX_RECORD(SerializationDictionary, keys, values)
};

}  // namespace quorix
