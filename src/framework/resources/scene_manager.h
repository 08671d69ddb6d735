#pragma once

#include <string>

#include "framework/mono_singleton.h"

namespace quorix {

/// A scene, as something to pass around.
struct Scene {
    std::string name;
};

/// Changes scenes. Objects marked persistent survive every change.
class KSceneManager : public MonoSingleton<KSceneManager> {
public:
    /// Replaces the current scene at once.
    void LoadScene(const std::string& scenename);
    /// Only notes a scene that is loaded already as the current one.
    void LoadScene(const Scene& scene) { m_currentScene = scene.name; }
    /// Reads the scene now and changes to it in the next frame.
    void AsynLoadScene(const std::string& scenename);
    Routine LoadSceneAsync(std::string nextScene);
    /// Lets go of the cached resources.
    void DisposeRes();

    const std::string& CurrentScene();
    const std::string& NextScene() const { return m_nextScene; }

private:
    std::string m_currentScene;
    std::string m_nextScene;
};

}  // namespace quorix
