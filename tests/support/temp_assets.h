#pragma once

#include <string>

#include "engine/core/resources.h"
#include "support/temp_folder.h"

namespace quorix {

/// An empty assets folder that stands in for the game's while this object lives.
class TempAssets : public TempFolder {
public:
    TempAssets() { Resources::SetRoot(Path()); }
    ~TempAssets() { Resources::SetRoot(previous_); }

private:
    std::string previous_ = Resources::Root();
};

}  // namespace quorix
