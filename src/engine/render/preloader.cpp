#include "engine/render/preloader.h"

#include <sstream>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"

namespace quorix {

namespace {

constexpr const char* kListFile = "preload.txt";
// Few, so that a picture that is needed now does not wait behind them, and no frame has many to upload.
constexpr std::size_t kRequestsAtOnce = 2;

}  // namespace

Preloader::Preloader(TextureCache& textures) : textures_(textures) {
    std::istringstream list(Resources::ReadText(kListFile).value_or(""));
    for (std::string folder; std::getline(list, folder);) {
        if (folder.empty() || folder.starts_with('#')) continue;
        const std::vector<std::string> paths = Sprites::List(folder);
        if (paths.empty()) Log::Error("{}: the folder \"{}\" has no pictures", kListFile, folder);
        wanted_.insert(wanted_.end(), paths.begin(), paths.end());
    }
}

bool Preloader::Continue(float pixelsPerUnit) {
    std::size_t underWay = textures_.CollectRequests();
    if (textures_.IsFull()) wanted_.clear();
    for (; underWay < kRequestsAtOnce && !wanted_.empty(); ++underWay, wanted_.pop_front()) {
        if (const Sprite* sprite = Sprites::Load(wanted_.front())) textures_.Request(*sprite, pixelsPerUnit);
    }
    return underWay > 0;
}

}  // namespace quorix
