#pragma once

#include "engine/scene/component.h"

namespace quorix {

class Button;

/// Lies over a paused stage battle. Leaving through it skips the result, and keeps what has dropped.
class PausePanel : public Component {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;

    void ResumeGame();
    void ExitGame();
    void ShowAward();

private:
    Handle<Button> ResumeBtn;
    Handle<Button> ExitGameBtn;
    Handle<Button> ShowAwardBtn;
};

}  // namespace quorix
