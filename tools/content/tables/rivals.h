#pragma once

#include "tables/roster.h"

namespace quorix::content {

/// The development server's practice rivals as JSON text, made from the bands of rivals.tsv.
/// The same tables always give the same rivals.
std::string MakeRivals(const Table& bands, const Roster& roster);

}  // namespace quorix::content
