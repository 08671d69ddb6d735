#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "portraits/stage_picture.h"

namespace quorix::content {

/// All that the creature pictures are made from, read from the content folder and checked. The members refer
/// to each other, so it stays where it is made.
class Studio {
public:
    using TakePicture = std::function<void(const Stage&, Picture)>;

    explicit Studio(const Path& content);
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    /// In the order of the roster.
    const std::vector<Portrait>& Portraits() const { return portraits_; }

    /// Those whose key, plan or rarity is one of `words`, word by word.
    std::vector<const Portrait*> Choose(std::span<const std::string> words) const;

    /// Hands over each stage's picture as it is finished, from several threads at once.
    void DrawStages(double scale, const TakePicture& take) const;
    void DrawBattlefields(const TakePicture& take) const;

private:
    /// Draws each scenery once, and hands a copy to every stage that has it.
    void ForEachStage(const std::function<Picture(const std::string& scenery)>& draw,
                      const TakePicture& take) const;

    Path content_;
    Table roster_;
    Table look_table_;
    Ramps ramps_;
    PartLibrary parts_;
    std::vector<Look> looks_;
    std::vector<Portrait> portraits_;
};

}  // namespace quorix::content
