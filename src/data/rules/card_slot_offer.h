/// The answer to a full card box: the offer of more slots for watching a video, or a refusal once the box
/// cannot grow. Each caller words it in its own way.
#pragma once

#include <string>

#include "engine/core/event.h"

namespace quorix {

struct CardSlotOffer {
    std::string title;
    std::string content = "卡牌卡槽数量已达上限，是否要解锁额外道具栏？";
    std::string confirmTxt = "要";
    std::string cancelTxt = "不要";
    bool errorSound = false;
    /// Runs before the video is asked for: the place to remember what its reward should finish.
    Action accepted;
    Action declined;

    std::string refusalTitle = "警告";
    /// Empty refuses without a word.
    std::string refusal = "卡牌卡槽数量已达上限，无法解锁额外道具!";

    void Show() const;
};

}  // namespace quorix
