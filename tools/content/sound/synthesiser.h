#pragma once

#include <map>
#include <string>

#include "common/table.h"
#include "sound/wav.h"

namespace quorix::content {

/// Mixes a table of notes (see content/audio/clips.tsv) into clips by name. Every note rises from and falls
/// to silence, so no clip clicks; a note that would make its clip too loud is a fault in the table.
std::map<std::string, Samples> SynthesiseClips(const Table& notes);

}  // namespace quorix::content
