#pragma once

#include <string>

#include "engine/scene/component.h"
#include "shell/version_msg.h"

namespace quorix {

class Button;
class Text;

/// Announces a newer version with a button for each download source. A mandatory update cannot be closed.
class VersionPanel : public Component {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow() override;

    void SetInfo(const VersionMsg& document);
    /// Goes on to the login.
    void Hide();
    static void OpenUrl(const std::string& Url);

    Handle<Text> VersionText, IntroduceText;
    Handle<GameObject> orginBtnPrefab, orginBtnParent, Dialog;
    Handle<Button> CloseBtn;
    VersionMsg msg;

private:
    void AddSourceButton(const VersionOrgin& source);
};

}  // namespace quorix
