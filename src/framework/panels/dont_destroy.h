#pragma once

#include "engine/scene/component.h"

namespace quorix {

class Layout;

/// The persistent root, carried by the first scene. It builds the panel layers once; a second one removes
/// itself.
class DontDestroyObj : public Component {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    const Layout* mGameRoot = nullptr;

private:
    static inline Handle<DontDestroyObj> _instance;
};

/// Lets its object survive scene loads.
class DontDestroy : public Component {
public:
    void OnStart() override;
};

}  // namespace quorix
