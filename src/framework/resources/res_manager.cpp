/*
 * Loads sprites, audio clips and layouts through one set of templates and remembers them by path
 * in static tables. `Kind<T>` supplies what differs between the kinds: loading one file, loading a
 * folder and reading a resource's name. `GetRes` and `GetReses` share a table and its
 * `folder/name` keys, so either can find what the other loaded; `GetPrefab` keeps a separate table
 * for layouts. Failures are not remembered, so the next request tries again.
 */
#include "framework/resources/res_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "engine/scene/layout.h"

namespace quorix {
namespace {

/// How the resources of one kind are loaded and named.
template <class T>
struct Kind;

template <class T>
std::vector<const T*> LoadFiles(const std::string& folder, std::string_view extension) {
    std::vector<const T*> loaded;
    for (const std::string& path : Resources::List(folder, extension)) {
        // A file that fails to load is left out, so the result holds no null pointers.
        if (const T* resource = Kind<T>::Load(path)) loaded.push_back(resource);
    }
    return loaded;
}

template <>
struct Kind<Sprite> {
    static const Sprite* Load(const std::string& path) { return Sprites::Load(path); }
    static auto LoadAll(const std::string& folder) { return Sprites::LoadAll(folder); }
    static const std::string& Name(const Sprite& sprite) { return sprite.name; }
};

template <>
struct Kind<AudioClip> {
    static const AudioClip* Load(const std::string& path) { return AudioClips::Load(path); }
    static auto LoadAll(const std::string& folder) { return LoadFiles<AudioClip>(folder, ".wav"); }
    static const std::string& Name(const AudioClip& clip) { return clip.name; }
};

template <>
struct Kind<Layout> {
    static const Layout* Load(const std::string& path) { return Layouts::Load(path); }
    static auto LoadAll(const std::string& folder) { return LoadFiles<Layout>(folder, ".xml"); }
    static const std::string& Name(const Layout& layout) { return layout.Name(); }
};

void LogCacheHit(const std::string& path) {
    Log::Info("从缓存中读取的:{0}", path);
}

}  // namespace

template <class T>
const T* ResManager::Cached(const std::string& path) {
    const auto found = resTable.find(path);
    if (found == resTable.end()) return nullptr;
    // The cast succeeds only for the exact pointer type stored. A path remembered as a `Sprite`
    // and now asked for as an `AudioClip` gives null here, and its entry is dropped so that the
    // caller loads it anew.
    if (const auto* resource = std::any_cast<const T*>(&found->second)) {
        LogCacheHit(path);
        return *resource;
    }
    Log::Warning("移除无效路径资源:{0}", path);
    resTable.erase(found);
    return nullptr;
}

template <class T>
const T* ResManager::GetRes(const std::string& filePath) {
    if (const T* cached = Cached<T>(filePath)) return cached;
    const T* resource = Kind<T>::Load(filePath);
    if (resource) {
        resTable[filePath] = resource;
    } else {
        Log::Warning("从路径中读取的:{0} 失败", filePath);
    }
    return resource;
}

template <class T>
const T* ResManager::GetReses(const std::string& groupPath, const std::string& resName) {
    const std::string path = groupPath + '/' + resName;
    if (const T* cached = Cached<T>(path)) return cached;

    const T* wanted = nullptr;
    for (const T* resource : Kind<T>::LoadAll(groupPath)) {
        const std::string& name = Kind<T>::Name(*resource);
        // The whole folder is remembered, so a later request for a sibling needs no second load.
        // If two resources share a name, the last one wins both in the table and in the result.
        resTable[groupPath + '/' + name] = resource;
        if (name == resName) wanted = resource;
    }
    if (!wanted) Log::Error("从路径中读取的:{0} 失败", path);
    return wanted;
}

const Layout* ResManager::GetPrefab(const std::string& path) {
    if (const auto cached = resDic.find(path); cached != resDic.end()) {
        LogCacheHit(path);
        return cached->second;
    }
    const Layout* layout = Layouts::Load(path);
    if (layout) {
        resDic[path] = layout;
    } else {
        Log::Error("从路径中加载失败:{0} ", path);
    }
    return layout;
}

void ResManager::OnRelease() {
    // Forgets the pointers without freeing the resources they point to.
    resTable.clear();
    resDic.clear();
}

// The template bodies are in this source file, so other files can link only against the kinds
// instantiated here. A new kind needs a `Kind` specialisation and two lines in this list.
template const Sprite* ResManager::GetRes(const std::string&);
template const AudioClip* ResManager::GetRes(const std::string&);
template const Layout* ResManager::GetRes(const std::string&);
template const Sprite* ResManager::GetReses(const std::string&, const std::string&);
template const AudioClip* ResManager::GetReses(const std::string&, const std::string&);
template const Layout* ResManager::GetReses(const std::string&, const std::string&);

}  // namespace quorix
