/*
 * Draws a ranking entry as a row: its texts, win record, card portrait, score icon and podium
 * look. InitInfo keeps the entry and passes it through a helper for each part, parsing the figures
 * from text on the way. The player's own row shares all of this with the others, but binds three
 * texts under other names and looks its entry up again for the detail button, which hands it to
 * the pop-up through GameData.
 */
#include "hall/ranking/rank_item.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "data/design/static_data_root.h"
#include "data/rules/game_data.h"
#include "engine/core/text.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/my_tool.h"
#include "framework/resources/save_load_sprites.h"
#include "hall/arena/arena_views.h"

namespace quorix {

QUORIX_COMPONENT(RankItem);
QUORIX_COMPONENT(RankSelfItem);
QUORIX_COMPONENT(RankSelfItemTip);

namespace {

constexpr Color color1 = Color::Hex(0xFFBB00);
constexpr Color color2 = Color::Hex(0x04E500);
constexpr Color color3 = Color::Hex(0x04E5FF);
constexpr Color color4 = Color::Hex(0xA9A9A9);
// Ordered by rank, so index 0 belongs to rank 1.
constexpr std::array kPodiumColors = {color1, color2, color3};
constexpr int kFallbackMonster = 1;

std::string WinRateText(int wins, std::int64_t games) {
    // Without games there is no share to divide. Otherwise 2 wins in 3 games give 0.667, which is
    // rounded to "67%".
    if (games <= 0) return "0";
    const double share = static_cast<float>(wins) / static_cast<float>(games);
    return fmt::format("{}%", std::llround(share * 100));
}

}  // namespace

void RankRow::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, rankTxt, nickName, head, RankIcons, detailBtn, detailBtnIcon, ItemBg, RankBg,
                  medals_);
}

void RankRow::OnCreate() {
    detailBtn->onClick.Add(this, [this] {
        // Set before the panel opens, because ArenaDetailPanel reads it when it is shown. The
        // entry is looked up at the tap, since InitInfo may have given the row another one since
        // OnCreate.
        GameData::RankDetailInstance = DetailEntry();
        MyTool::OpenUIPanel(UIPanelName::arenaDetailPanel);
        MyTool::PlayClick();
    });
}

// The entry must not be null, as it is read without a test.
void RankRow::InitInfo(RankPtr entry) {
    entry_ = std::move(entry);
    const MyRankInfo& figures = entry_->RankInfoInstance;
    rankTxt->SetText(figures.rank);
    scoreText_->SetText(figures.score);
    nickName->SetText(entry_->SelfInfoInstance.NickName);
    ShowRecord(figures);
    SettingDetailBtnIcon(*entry_);
    SettingHeadIcon(*entry_);

    const std::optional<int> rank = TryParseInt(figures.rank);
    if (rank) FromRankSettingBgColor(*rank);
    // A rank that is no number still reaches ShowMedal, as 0: this hides the medals and shows the
    // rank text as it came.
    ShowMedal(rank.value_or(0));
}

void RankRow::ShowRecord(const MyRankInfo& figures) {
    const std::optional<int> wins = TryParseInt(figures.winTimes);
    const std::optional<int> losses = TryParseInt(figures.loseTimes);
    if (!wins || !losses) return;
    // Widened before the addition, since the sum of two large int counts may not fit in an int.
    const std::int64_t games = std::int64_t{*wins} + *losses;
    gamesText_->SetText(fmt::format("游戏总场次: {}", games));
    winRateText_->SetText("胜率: " + WinRateText(*wins, games));
}

void RankRow::SettingDetailBtnIcon(const RankInfos& entry) {
    const std::optional<int> id = TryParseInt(entry.UserCardID);
    if (!id) return;
    MonsterBaseData& kinds = StaticDataRoot::Instance().GetMonsterBaseData();
    // An id of 0 or less skips the lookup and ends up, like an id without data, at
    // `kFallbackMonster`. Only an id that is no number leaves the portrait as it was.
    const MonsterBaseInfo* kind = *id > 0 ? kinds.GetInfoById(*id) : nullptr;
    if (!kind) kind = kinds.GetInfoById(kFallbackMonster);
    if (!kind) return;
    if (const Sprite* portrait = SaveLoadSprites::MonsterIcon(kind->resPath))
        detailBtnIcon->SetSprite(portrait);
}

void RankRow::SettingHeadIcon(const RankInfos& entry) {
    if (const Sprite* icon = RankIconFor(entry.RankInfoInstance.score, RankIcons)) head->SetSprite(icon);
}

void RankRow::FromRankSettingBgColor(int rank) {
    const bool onPodium = rank >= 1 && rank <= std::ssize(kPodiumColors);
    // The range is tested before rank - 1 is used as an index: rank 3 takes color3, while 0 and 4
    // take color4.
    const Color color = onPodium ? kPodiumColors[rank - 1] : color4;
    ItemBg->SetColor(color);
    RankBg->SetColor(color);
}

void RankRow::ShowMedal(int rank) {
    // Each medal is switched on or off, so a reused row loses the one it had. With three medals,
    // rank 2 turns on `medals_[1]` and disables the rank text; rank 4 turns on none and enables
    // the text.
    for (int place = 1; place <= std::ssize(medals_); ++place) medals_[place - 1]->SetActive(place == rank);
    rankTxt->SetEnabled(rank < 1 || rank > std::ssize(medals_));
}

void RankItem::Bind(Fields& fields) {
    RankRow::Bind(fields);
    fields.AddAll("rankScoreTxt, gameTimesAll, gameWinPercent", scoreText_, gamesText_, winRateText_);
}

void RankSelfItem::Bind(Fields& fields) {
    RankRow::Bind(fields);
    fields.AddAll("rankScore, gameTimes, winPercentTxt", scoreText_, gamesText_, winRateText_);
}

RankPtr RankSelfItem::DetailEntry() const {
    // Asked for at the tap, so the button opens GameData's current entry for the player and not
    // the one the row was filled with.
    return GameData::RankSelfInfos();
}

void RankSelfItemTip::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, nickNameTxt);
}

void RankSelfItemTip::InitInfo(const std::string& nickNameStr) {
    nickNameTxt->SetText(nickNameStr);
}

}  // namespace quorix
