/*
 * Keeps parsed layouts by path and turns them into objects. Load parses a path only when the map
 * has no entry for it and otherwise returns the newest version, while Define always parses and
 * adds a version. Instantiate has LayoutBuilder build the whole tree outside the scene and
 * attaches it only once that has succeeded.
 */
#include "engine/scene/layout.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "engine/core/resources.h"
#include "engine/scene/layout_source.h"
#include "engine/scene/world.h"

namespace quorix {
namespace {

// A path that is defined anew keeps its older layouts alive for those who still point to them.
std::map<std::string, std::vector<std::unique_ptr<Layout>>, std::less<>> layouts;
/// The layouts that were forgotten, kept for the same reason.
std::vector<std::unique_ptr<Layout>> forgotten;

const Layout* Parse(std::string_view path) {
    const LayoutSource* source = LayoutSource::Load(path);
    // Nothing is stored for a missing file, so the next Load looks for it again.
    if (!source) return nullptr;
    // Without a slash, rfind returns npos and adding 1 wraps to 0, which keeps the whole path:
    // "ui/menu" gives "menu", and so does "menu".
    const std::string name(path.substr(path.rfind('/') + 1));
    auto layout = std::make_unique<Layout>(name, std::make_unique<LayoutNode>(ParseLayout(*source)));
    return layouts[std::string(path)].emplace_back(std::move(layout)).get();
}

}  // namespace

Layout::Layout(std::string name, std::unique_ptr<const LayoutNode> root)
    : name_(std::move(name)), root_(std::move(root)) {}

Layout::~Layout() = default;

GameObject* Layout::Instantiate(GameObject* parent) const {
    auto built = LayoutBuilder::Build(*root_);
    built->SetName(name_);
    return LayoutBuilder::Attach(std::move(built), parent ? *parent : World::Root());
}

void Layout::Check() const {
    LayoutBuilder::Build(*root_);
}

const Layout* Layouts::Load(std::string_view path) {
    const auto known = layouts.find(path);
    return known == layouts.end() ? Parse(path) : known->second.back().get();
}

const Layout* Layouts::Define(std::string_view path, std::string xml) {
    // The source has to be in place first, because Parse loads it by path.
    LayoutSource::Define(path, xml);
    return Parse(path);
}

void Layouts::Forget() {
    // Only the owning pointers move, so the layouts keep their addresses.
    for (auto& [path, versions] : layouts) std::ranges::move(versions, std::back_inserter(forgotten));
    layouts.clear();
    LayoutSource::Forget();
}

std::vector<std::string> Layouts::CheckAll(std::string_view folder) {
    std::vector<std::string> errors;
    for (const std::string& path : Resources::List(folder, ".xml")) {
        if (path == "theme") continue;
        try {
            if (const Layout* layout = Load(path)) layout->Check();
        } catch (const LayoutError& error) {
            errors.emplace_back(error.what());
        }
    }
    return errors;
}

}  // namespace quorix
