/// Odds and ends for scene objects, arrays and records.
#pragma once

#include <span>

#include "engine/json/record.h"

namespace quorix {

class GameObject;

class KTools {
public:
    /// Of the object and of everything below it.
    static void ChangeObjectLayer(GameObject* obj, int layerValue);

    /// Logs the application's identifier, version, product and company, and the engine's version.
    void LogAppVersion() const;
    /// Whether a press began in this frame on a widget.
    bool IsOverUI() const;
    void DoubleClick() const {}
};

struct SortTool {
    /// Never less than 0.
    static int GetIntArrayMaxValue(std::span<const int> arrNum);
    /// Ascending.
    static void SortList(std::span<int> arrNum);
};

struct CSharpTool {
    /// Walks the fields of a record, to no effect: a place for a breakpoint.
    template <json::Record T>
    static void PrintProperties(const T& obj) {
        json::ForEachField(obj, [](std::string_view, const auto&) {});
    }
};

}  // namespace quorix
