/*
 * Small stateless helpers for layers, logging, pointer tests and integer arrays.
 */
#include "framework/tools/small_tools.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"

namespace quorix {

void KTools::ChangeObjectLayer(GameObject* obj, int layerValue) {
    obj->SetLayer(layerValue);
    // Recurses depth first, so the call stack grows with the depth of the hierarchy.
    for (GameObject* child : obj->Children()) ChangeObjectLayer(child, layerValue);
}

void KTools::LogAppVersion() const {
    const std::string version = Application::Version();
    for (const std::string_view fact :
         std::initializer_list<std::string_view>{Application::kIdentifier, version, Application::kProductName,
                                                 Application::kCompanyName, version}) {
        Log::Info("{}", fact);
    }
}

bool KTools::IsOverUI() const {
    // The hit test runs only in the frame in which the press begins; while the pointer stays down,
    // the answer is false.
    return Input::PointerWentDown() && Canvas::HitTest(Input::PointerPosition()) != nullptr;
}

int SortTool::GetIntArrayMaxValue(std::span<const int> arrNum) {
    // The empty case comes first because `std::ranges::max` needs an element. {-3, -1} gives 0.
    return arrNum.empty() ? 0 : std::max(0, std::ranges::max(arrNum));
}

void SortTool::SortList(std::span<int> arrNum) {
    std::ranges::sort(arrNum);
}

}  // namespace quorix
