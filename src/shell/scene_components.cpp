/*
 * Runs small pieces of start-up work from component hooks: opening the logo panel, applying the
 * log switch and joining the panels' camera to the main camera's stack. The components do not call
 * one another; each is registered below and keeps its own state.
 */
#include "shell/scene_components.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "framework/const_data.h"
#include "framework/my_tool.h"

namespace quorix {

QUORIX_COMPONENT(LogoSceneManger);
QUORIX_COMPONENT(DebugManager);
QUORIX_COMPONENT(MainSceneManager);
QUORIX_COMPONENT(CameraMainAddStack);
QUORIX_COMPONENT(GameRoot);

void LogoSceneManger::OnStart() {
    MyTool::OpenUIPanel(UIPanelName::logoPanel);
}

void DebugManager::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, openDebugIs);
}

void DebugManager::OnCreate() {
    Log::SetEnabled(openDebugIs);
}

void CameraMainAddStack::OnShow() {
    const Handle<Camera> main = Camera::Main();
    auto& stack = main->stack;
    const GameObject* object = World::Find(ConstData::cameraUIPanelName);
    Camera* panels = object ? object->GetComponent<Camera>() : nullptr;
    // The search compares raw camera pointers, so showing again adds no second entry. Without the
    // named object or its camera the stack stays as it is and is still copied to stackList.
    if (panels && std::ranges::find(stack, panels, &Handle<Camera>::Get) == stack.end()) {
        stack.insert(stack.begin(), panels);
    }
    stackList = stack;
}

void GameRoot::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, Speed);
}

void GameRoot::SetSpeed() {
    Speed = Time::Scale();
}

}  // namespace quorix
