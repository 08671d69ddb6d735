#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorix {

class GameObject;
struct LayoutNode;

/// A broken layout; the message starts with the file and the line.
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A tree of objects described in XML (see docs/layouts.md), parsed once and built any number of times.
class Layout {
public:
    Layout(std::string name, std::unique_ptr<const LayoutNode> root);
    ~Layout();

    /// The last part of its path; every instance gets this name.
    const std::string& Name() const { return name_; }
    /// Builds the objects last under `parent` (null: the top of the scene), then runs their hooks.
    /// Throws `LayoutError` and leaves nothing behind when a field cannot be bound.
    GameObject* Instantiate(GameObject* parent = nullptr) const;
    /// Builds and discards the objects without running any hook, to find what `Instantiate` would throw.
    void Check() const;

private:
    friend class World;

    std::string name_;
    std::unique_ptr<const LayoutNode> root_;
};

/// The layouts of the assets folder; each lives from its first use to the end of the run.
class Layouts {
public:
    /// The layout in `<path>.xml`; null when there is no such file. Throws `LayoutError`.
    static const Layout* Load(std::string_view path);
    /// Stands in for the file `<path>.xml` from now on, for tests and tools.
    static const Layout* Define(std::string_view path, std::string xml);
    /// Forgets every layout and definition, so that the next use reads the files again. What was handed
    /// out stays valid. For a fresh start in the same process.
    static void Forget();
    /// The errors of all layouts below `folder`, one line each.
    static std::vector<std::string> CheckAll(std::string_view folder);
};

}  // namespace quorix
