/*
 * Loads the tables and parts, builds a portrait for each look, and runs the drawing of stages.
 * ForEachStage holds the shared course: it reads the stages, draws the distinct sceneries in
 * parallel, then handles the stages in parallel. DrawStages and DrawBattlefields differ in how
 * they draw a scenery and in what they do with it afterwards.
 */
#include "portraits/studio.h"

#include <fmt/core.h>

#include "common/parallel.h"

namespace quorix::content {

Studio::Studio(const Path& content)
    : content_(content),
      roster_(Table::Load(content / "tables/monsters.tsv")),
      look_table_(Table::Load(content / "art/creatures/looks.tsv")),
      ramps_(ReadRamps(Table::Load(content / "art/creatures/colours.tsv"))) {
    parts_.AddFolder(content / "art/creatures");
    parts_.AddFolder(content / "art/scenery");
    looks_ = ReadLooks(roster_, look_table_, parts_, ramps_);
    // The portraits keep the addresses of the looks and of parts_, so looks_ must be complete by
    // now and must not change later.
    for (const Look& look : looks_) portraits_.emplace_back(parts_, look);
}

std::vector<const Portrait*> Studio::Choose(std::span<const std::string> words) const {
    std::vector<const Portrait*> chosen;
    for (const std::string& word : words) {
        const std::size_t count_before = chosen.size();
        for (std::size_t i = 0; i < portraits_.size(); ++i) {
            // Portraits and roster rows are paired by index, so the looks must come in the order
            // of the roster.
            const Row& row = roster_.Rows()[i];
            if (word == row.Text("key") || word == row.Text("plan") || word == row.Text("rarity")) {
                // A monster that matches two of the words is listed twice.
                chosen.push_back(&portraits_[i]);
            }
        }
        // Checked word by word, so one mistyped word fails even when others match.
        if (chosen.size() == count_before)
            throw std::runtime_error(fmt::format("no monster is \"{}\"", word));
    }
    return chosen;
}

void Studio::DrawStages(double scale, const TakePicture& take) const {
    ForEachStage([&](const std::string& name) { return DrawScenery(parts_, ramps_, name, scale); },
                 [&](const Stage& stage, Picture scenery) {
                     take(stage, DrawStage(stage, std::move(scenery), scale));
                 });
}

void Studio::DrawBattlefields(const TakePicture& take) const {
    ForEachStage([&](const std::string& name) { return DrawBattlefield(parts_, ramps_, name); }, take);
}

void Studio::ForEachStage(const std::function<Picture(const std::string& scenery)>& draw,
                          const TakePicture& take) const {
    const auto stages = ReadStages(Table::Load(content_ / "tables/stages.tsv"), parts_, portraits_);

    std::map<std::string, Picture> sceneries;
    // Inserts all the names before the threads start. The map then keeps its shape, and each task
    // writes only to its own picture.
    for (const Stage& stage : stages) sceneries.try_emplace(stage.scenery);
    ParallelFor(sceneries.size(), [&](std::size_t i) {
        auto& [name, picture] = *std::next(sceneries.begin(), static_cast<std::ptrdiff_t>(i));
        picture = draw(name);
    });
    // Begins once the sceneries are finished, and only reads the map. The stages are local, so
    // `take` must not keep a reference to one.
    ParallelFor(stages.size(), [&](std::size_t i) { take(stages[i], sceneries.at(stages[i].scenery)); });
}

}  // namespace quorix::content
