/// Damages texts as a faulty disk, server or other version of the game might.
#pragma once

#include <string>

#include "engine/core/random.h"

namespace quorix {

/// Mostly changes a value somewhere in the JSON, also inside a string that holds JSON itself; otherwise
/// cuts or garbles the text. The result is valid UTF-8, as all that the protocol can carry is.
std::string Mutate(const std::string& text, RandomStream& dice);

/// Sets every number of the JSON that is no identifier.
std::string WithAmounts(const std::string& text, int amount);

bool IsJson(const std::string& text);

}  // namespace quorix
