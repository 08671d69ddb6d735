/*
 * Fills the profile pop-up from the saved nickname and the player's own ranking entry, and handles
 * renaming. A showing begins with the rename dialog closed and the figures drawn anew. A typed
 * name must pass RegularName before it is written to the profile, saved and announced to the rest
 * of the hall.
 */
#include "hall/profile/user_info_panel.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/rules/game_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/events/delegate_mgr.h"
#include "framework/messages/message_factory.h"
#include "framework/my_tool.h"
#include "hall/arena/arena_views.h"

namespace quorix {

QUORIX_COMPONENT(UserInfoPanel);

namespace {

constexpr int kLongestName = 7;
// Both bounds take three bytes in UTF-8, and AllowedCharacterSize uses the length of the first as
// the length of an ideograph.
constexpr std::string_view kFirstIdeograph = "\u4e00";
constexpr std::string_view kLastIdeograph = "\u9fa5";
constexpr std::string_view kAllowedAscii = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";

bool IsContinuationByte(char byte) {
    // In UTF-8 the bytes after a character's first have 10 as their top bits: 0xB8 passes, 0x61
    // does not.
    return (byte & 0xC0) == 0x80;
}

/// The bytes of the character that a text starts with; 0 when a name may not hold it.
size_t AllowedCharacterSize(std::string_view text) {
    // front() needs a text that is not empty, which the loop in RegularName ensures.
    if (kAllowedAscii.find(text.front()) != std::string_view::npos) return 1;
    // substr stops at the end of the text, so a character that is cut off yields too few bytes and
    // is refused.
    const std::string_view bytes = text.substr(0, kFirstIdeograph.size());
    const bool isWhole =
        bytes.size() == kFirstIdeograph.size() && std::ranges::all_of(bytes.substr(1), IsContinuationByte);
    // UTF-8 sorts as its code points do.
    return isWhole && bytes >= kFirstIdeograph && bytes <= kLastIdeograph ? bytes.size() : 0;
}

}  // namespace

void UserInfoPanel::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, HeadImg, NameTxt, ScoreTxt, ArenaTxt, WinRateTxt, allRankIcon, ModifyNameBtn,
                  CloseBtn, ModifyDialog, NameInput, confirmBtn, cancelBtn, UserInfoDialog);
}

void UserInfoPanel::OnCreate() {
    for (Button* button : {ModifyNameBtn, CloseBtn, confirmBtn, cancelBtn}) {
        button->onClick.Add(this, MyTool::PlayClick);
    }
    ModifyNameBtn->onClick.Add(this, &UserInfoPanel::ShowModifyDialog);
    CloseBtn->onClick.Add(this, &UserInfoPanel::Hide);
    confirmBtn->onClick.Add(this, &UserInfoPanel::ModifyName);
    cancelBtn->onClick.Add(this, &UserInfoPanel::HideModifyDialog);
    // Submitting from the input field runs the confirm button's handlers, so the name gets the
    // same check and the click sound plays.
    NameInput->onSubmit.Add(this, [this] { confirmBtn->onClick(); });
}

void UserInfoPanel::OnShow() {
    HideModifyDialog();
    UpdateUserInfo();
}

void UserInfoPanel::UpdateUserInfo() {
    NameTxt->SetText(SaveData::Profile().NickName);
    // The lowest icon goes in first, so that a player without an entry, or with a score that has
    // no icon, does not keep the one from an earlier showing.
    HeadImg->SetSprite(allRankIcon.at(0));
    const RankPtr entry = GameData::RankSelfInfos();
    if (!entry) {
        ScoreTxt->SetText("--");
        ArenaTxt->SetText("0");
        WinRateTxt->SetText("0%");
        return;
    }
    const MyRankInfo& record = entry->RankInfoInstance;
    if (const Sprite* icon = RankIconFor(record.score, allRankIcon)) HeadImg->SetSprite(icon);
    ScoreTxt->SetText(record.score);
    ArenaTxt->SetText(fmt::format("{} 场", record.amount));
    WinRateTxt->SetText(fmt::format("{}%", record.winRate));
}

void UserInfoPanel::ShowModifyDialog() {
    ModifyDialog->SetActive(true);
    NameInput->Focus();
}

void UserInfoPanel::HideModifyDialog() {
    ModifyDialog->SetActive(false);
    NameInput->SetText("");
}

void UserInfoPanel::ModifyName() {
    const std::string name = NameInput->GetText();
    // A refused name returns before anything is stored, and the dialog keeps its text for another
    // try.
    if (!RegularName(name)) {
        MessageFactory::CreateDilaog("用户名至少有一个字符,且只能由汉字,数字,字母组成,长度不能超过7", "提示",
                                     DialogResult::Confirm, {});
        return;
    }
    SaveData::Profile().NickName = name;
    NameTxt->SetText(name);
    HideModifyDialog();
    // A new player has no such key yet, and without it everyone who reads the profile sees a guest.
    GameData::SetUserInfo(GameData::deviceOnlyLogo, ConstData::DefaultNickName, "1", /*tipIs=*/false);
    GameData::SaveUserData(/*tipIs=*/false);
    // PlayerInfo reads the name back from the profile when this fires, so it has to come after the
    // assignment above.
    DelegateMgr::Instance().updateSelfNickName();
}

void UserInfoPanel::Hide() {
    MyTool::CloseUIPanel(UIPanelName::UserInfoPanel);
}

bool UserInfoPanel::RegularName(std::string_view input) {
    // Counts characters, not bytes: "ab_中" is six bytes but four characters, and seven ideographs
    // pass with 21 bytes. An empty input never enters the loop and fails on the count of 0.
    int characters = 0;
    for (; !input.empty(); ++characters) {
        const size_t size = AllowedCharacterSize(input);
        if (size == 0) return false;
        input.remove_prefix(size);
    }
    return characters > 0 && characters <= kLongestName;
}

}  // namespace quorix
