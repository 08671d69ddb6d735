#include <gmock/gmock.h>

#include "engine/core/resources.h"
#include "engine/scene/layout.h"

namespace quorix {
namespace {

// This program links every layer of the game, since a layout may name components from any of them.
TEST(Layouts, EveryLayoutOfTheGameBuilds) {
    for (const char* folder : {"Parts", "Scenes"}) ASSERT_FALSE(Resources::List(folder, ".xml").empty());
    for (const std::string& error : Layouts::CheckAll("")) ADD_FAILURE() << error;
}

}  // namespace
}  // namespace quorix
