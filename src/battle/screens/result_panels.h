/// The panels that close a battle: victory, defeat, and the pause between two automatic battles.
#pragma once

#include "engine/scene/component.h"

namespace quorix {

class Button;
class Text;

/// Showing it after the newest stage unlocks the next one.
class GameOverWinPanel : public Component {
public:
    void Bind(Fields& fields) override;
    void OnShow() override;
    void OnStart() override;

    void EndGame();
    void StartNextGame();

private:
    Handle<GameObject> LevelPanel;
    Handle<Button> BackBtnLevel;
    Handle<Button> NextLevelBtn;
    Handle<GameObject> ArenaPanel;
    Handle<Button> BackBtnArena;
};

class GameOverFailPanel : public Component {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;

    void EndGame();

private:
    Handle<Button> BackBtn;
};

/// Counts down in real time, then starts the same stage again.
class AutoBattlePanel : public Component {
public:
    void Bind(Fields& fields) override;
    void OnShow() override;
    void OnStart() override;
    void OnUpdate() override;

    void StartNextGame();
    void EndGame();
    void OpenAwardPanel();

private:
    void ShowClock() const;

    Handle<Button> BackBtn;
    Handle<Button> StartBtn;
    Handle<Button> LookAwardBtn;
    Handle<Text> title;
    Handle<Text> tips;
    /// Real seconds since the last tick.
    float timer = 0;
    /// Seconds left, as shown.
    float clock = 0;
};

}  // namespace quorix
