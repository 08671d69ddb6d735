#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace quorix {

class Button;
class CanvasGroup;

/// Shows its steps one after the other, once on each device. A guide left halfway starts over next time.
class NoviceGuidePanel : public Component {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    /// Past the last step, ends the guide.
    void ExcuteStep(int stepIdx);
    void ExcuteNext() { ExcuteStep(idx + 1); }

    /// The preference that is true while the guide is still to be shown.
    std::string GuideKey = "Default";
    Handle<GameObject> Content;
    /// Each carries a `GuideStep`, a `Button` and a `CanvasGroup`.
    std::vector<Handle<GameObject>> Steps;

private:
    int idx = 0;
};

/// One step: it fades in, waits for a tap and fades out.
class GuideStep : public Component {
public:
    void OnInit(NoviceGuidePanel* guide, int index);
    void Show();
    void Hide();

private:
    Handle<NoviceGuidePanel> noviceGuide;
    int idx = 0;
    Handle<Button> btn;
    Handle<CanvasGroup> canvasGroup;
    bool isClick = false;
};

}  // namespace quorix
