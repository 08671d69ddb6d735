#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace quorix {

class Button;
class Image;
class InputField;
class Text;
struct Sprite;

/// The player's nickname with its rename dialog, and the arena record as the ranking last fetched it.
class UserInfoPanel : public Component {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow() override;

    void UpdateUserInfo();
    void ShowModifyDialog();
    void HideModifyDialog();
    void ModifyName();
    void Hide();

    /// One to seven Chinese characters, ASCII letters, digits, underscores or hyphens.
    static bool RegularName(std::string_view input);

    Handle<Image> HeadImg;
    Handle<Text> NameTxt;
    Handle<Text> ScoreTxt;
    Handle<Text> ArenaTxt;
    Handle<Text> WinRateTxt;
    /// From the lowest band up.
    std::vector<const Sprite*> allRankIcon;
    Handle<Button> ModifyNameBtn;
    Handle<Button> CloseBtn;
    Handle<GameObject> ModifyDialog;
    Handle<InputField> NameInput;
    Handle<Button> confirmBtn;
    Handle<Button> cancelBtn;
    Handle<GameObject> UserInfoDialog;
};

}  // namespace quorix
