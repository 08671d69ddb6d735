/*
 * Reads the practice rivals from a JSON file, turning each entry's profile and team back into
 * text, the form in which the store keeps them. One bad entry fails the whole read.
 */
#include "server/rivals.h"

#include <fstream>
#include <stdexcept>

#include "server/arena_rules.h"
#include "server/json_text.h"

namespace quorix::server {
namespace {

Rival ReadRival(const Json& entry) {
    Rival rival{.device = entry.at("deviceID").get<std::string>(),
                .profileText = entry.at("UserData").dump(),
                .teamText = entry.at("TeamData").dump(),
                .score = IntegerField(entry, "score"),
                .wins = IntegerField(entry, "wincnt"),
                .losses = IntegerField(entry, "losecnt")};
    // Checked here so that the error can name the entry, and so that the store can rely on a
    // summary.
    if (!SummariseTeam(rival.teamText)) throw std::runtime_error("TeamData is not a team");
    return rival;
}

}  // namespace

std::vector<Rival> ReadRivals(const std::string& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read the rivals file " + file);
    std::vector<Rival> rivals;
    try {
        const Json document = Json::parse(stream);
        for (const Json& entry : document.at("rivals")) rivals.push_back(ReadRival(entry));
    } catch (const std::exception& error) {
        // The rivals read so far give the place: with two read, the error names rival 3.
        throw std::runtime_error(file + ", rival " + std::to_string(rivals.size() + 1) + ": " + error.what());
    }
    return rivals;
}

}  // namespace quorix::server
