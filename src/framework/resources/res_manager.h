#pragma once

#include <any>
#include <map>
#include <string>

#include "framework/singleton.h"

namespace quorix {

class Layout;

/// Loads resources by path and remembers them. `T` is `Sprite`, `AudioClip` or `Layout`. A resource that
/// cannot be loaded is logged and gives null.
class ResManager : public Singleton<ResManager> {
public:
    template <class T>
    const T* GetRes(const std::string& filePath);
    template <class T>
    const T* GetRes(const std::string& resPath, const std::string& resName) {
        return GetRes<T>(resPath + '/' + resName);
    }
    /// Loads the whole folder `groupPath` and gives its resource of that name.
    template <class T>
    const T* GetReses(const std::string& groupPath, const std::string& resName);

    const Layout* GetPrefab(const std::string& path);
    const Layout* GetPrefab(const std::string& resPath, const std::string& resName) {
        return GetPrefab(resPath + '/' + resName);
    }

    void OnRelease();

private:
    template <class T>
    static const T* Cached(const std::string& path);

    static inline std::map<std::string, std::any> resTable;
    static inline std::map<std::string, const Layout*> resDic;
};

}  // namespace quorix
