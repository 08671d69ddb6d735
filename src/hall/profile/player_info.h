#pragma once

#include <string>
#include <vector>

#include "data/rules/signals.h"
#include "engine/scene/component.h"
#include "net/client/worker_result.h"

namespace quorix {

class Image;
class Text;
struct Sprite;

/// The hall's badge: the nickname, and the icon of the arena score, which it asks for at each showing.
class PlayerInfo : public Component, public PlayerInfoSignals {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow() override { UpdateSelfRankInfo(); }
    void OnUpdate() override;
    void OnDestroy() override { OnRemoveEvents(); }

    void UpdateSelfRankInfo();
    /// Blocks. Leaves the player's score in `rankScore`, or the starting score when the server gives none.
    static void GetSelfRankScore(const std::string& deviceId, const std::string& timeSpan);
    void UpdateRankInfoShow();
    void UpdateSelfNickName();

    Handle<Image> selfRankIcon;
    /// From the lowest band up.
    std::vector<const Sprite*> allRankIcons;
    Handle<Text> nickNameTxt;

private:
    void OnRegisterEvents();
    void OnRemoveEvents();

    /// Arrives when the request has ended, whatever its outcome.
    WorkerResult<bool> startUpdateRankInfo;
};

}  // namespace quorix
