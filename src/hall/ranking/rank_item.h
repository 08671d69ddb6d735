/// The rows of the ranking: another player's, the player's own, and the stand-in for an unranked player.
#pragma once

#include <string>
#include <vector>

#include "data/player/arena_records.h"
#include "engine/scene/component.h"

namespace quorix {

class Button;
class Image;
class Text;
struct Sprite;

/// What both kinds of row show. A figure that is no number leaves its part of the row as it was.
class RankRow : public Component {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    void InitInfo(RankPtr entry);
    void SettingDetailBtnIcon(const RankInfos& entry);
    void SettingHeadIcon(const RankInfos& entry);
    void FromRankSettingBgColor(int rank);

protected:
    /// Whose team the detail button opens.
    virtual RankPtr DetailEntry() const { return entry_; }

    // Each kind of row binds these under names of its own.
    Handle<Text> scoreText_;
    Handle<Text> gamesText_;
    Handle<Text> winRateText_;

private:
    void ShowRecord(const MyRankInfo& figures);
    void ShowMedal(int rank);

    Handle<Text> rankTxt;
    Handle<Text> nickName;
    Handle<Image> head;
    std::vector<const Sprite*> RankIcons;
    Handle<Button> detailBtn;
    Handle<Image> detailBtnIcon;
    Handle<Image> ItemBg;
    Handle<Image> RankBg;
    /// From the first rank down. A medal carries its number and stands in for `rankTxt`.
    std::vector<Handle<GameObject>> medals_;
    RankPtr entry_;
};

class RankItem : public RankRow {
public:
    void Bind(Fields& fields) override;
};

class RankSelfItem : public RankRow {
public:
    void Bind(Fields& fields) override;

protected:
    RankPtr DetailEntry() const override;
};

class RankSelfItemTip : public Component {
public:
    void Bind(Fields& fields) override;
    void InitInfo(const std::string& nickNameStr);

private:
    Handle<Text> nickNameTxt;
};

}  // namespace quorix
