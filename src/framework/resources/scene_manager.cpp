/*
 * Changes scenes at once or through a coroutine. CurrentScene asks World on every call, so it also
 * follows the coroutine's changes, which leave m_currentScene untouched.
 */
#include "framework/resources/scene_manager.h"

#include "engine/scene/layout.h"
#include "framework/resources/res_manager.h"

namespace quorix {

QUORIX_COMPONENT(KSceneManager);

void KSceneManager::LoadScene(const std::string& scenename) {
    m_currentScene = scenename;
    World::LoadScene(scenename);
}

void KSceneManager::AsynLoadScene(const std::string& scenename) {
    StartCoroutine(LoadSceneAsync(scenename));
}

// Takes the name by value, because the coroutine runs on after the caller's string may be gone.
Routine KSceneManager::LoadSceneAsync(std::string nextScene) {
    constexpr float kSettleSeconds = 0.4f;
    if (nextScene.empty()) co_return;
    Layouts::Load("Scenes/" + nextScene);
    co_await NextFrame();
    World::LoadScene(nextScene);
    co_await WaitSeconds(kSettleSeconds);
}

void KSceneManager::DisposeRes() {
    ResManager::Instance().OnRelease();
}

const std::string& KSceneManager::CurrentScene() {
    m_currentScene = World::SceneName();
    return m_currentScene;
}

}  // namespace quorix
