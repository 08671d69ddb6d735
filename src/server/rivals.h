/// The practice rivals that fill a new database, so that the first player finds an arena and a ranking.
#pragma once

#include <string>
#include <vector>

namespace quorix::server {

struct Rival {
    std::string device;
    std::string profileText;
    std::string teamText;
    int score = 0;
    int wins = 0;
    int losses = 0;
};

/// Throws std::runtime_error, naming the file and the rival, for one that cannot be read.
std::vector<Rival> ReadRivals(const std::string& file);

}  // namespace quorix::server
