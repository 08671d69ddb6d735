/// The small panels that lie over the screens: tooltip, loading overlay, gold counter and network-time
/// notice.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/widgets/waiting_notice.h"

namespace quorix {

class CanvasGroup;
class Text;

/// The description of a buff, shown while its icon is held. It takes no presses.
class ToolTipPanel : public Component {
public:
    void Bind(Fields& fields) override;
    void OnShow() override;

    void SetInfo(const std::string& value);

    Handle<CanvasGroup> canvasGroup;
    Handle<Text> contentTxt;
};

/// A spinner above a word that builds up letter by letter.
class LoadingPanel : public Component {
public:
    void Bind(Fields& fields) override;
    void OnShow() override;
    void OnUpdate() override;
    void OnHide() override;

    Handle<GameObject> loadingIcon;
    std::vector<Handle<GameObject>> loadingCharIcons;
    int loadingCharIndex = -1;

private:
    void ShowNextLetter();
};

class GoldShowPanel : public Component {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;

    void UpdateGoldShow(int gold);

    Handle<GameObject> numGrid;
};

class GetNetDateTimeTipPanel : public WaitingNotice {
public:
    GetNetDateTimeTipPanel() : WaitingNotice("正在等待网络响应") {}

    void OnShow() override;
};

}  // namespace quorix
