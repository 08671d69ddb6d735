/// The hall: gold, card box, the stage to fight next, the eggs, and the ways to the arena, the ranking and
/// the profile. It follows the player's data also while it is hidden.
#pragma once

#include "engine/scene/component.h"

namespace quorix {

class Button;
class Image;
struct LevelInfo;
class Text;

class MainScenePanel : public Component {
public:
    void Bind(Fields& fields) override;
    void OnShow() override;
    void OnStart() override;
    void OnHide() override;
    void OnDestroy() override { OnRemoveEvents(); }

    void AddOnClickEvents();
    void OnRegsisterEvents();
    void OnRemoveEvents();
    static void LoadRewardAd();

    void UpdateGoldShow(int gold);
    void RefreshAreanTimes();
    void RefreshBoxInfoTxt();
    /// The arena always looks at the first team. Tells the player when it is empty.
    static bool IsCanMatch();

    void UpdateLevel(const LevelInfo* info);
    void AddLevel();
    void SubLevel();

    // The eggs (main_scene_panel_eggs.cpp)

    void RefreshEggsInfo();
    void HideAllEggs();
    /// True when one of the eggs on show is not ripe yet.
    static bool OpenAGroupEggIsOpenAd();
    /// Opens the eggs on show, ripe or not, as far as the box has room.
    void OpenAGroupEgg();

    static void TestFunction();

    Handle<GameObject> numGrid;
    Handle<Text> boxInfoTxt;
    /// Its first text shows the day's matches.
    Handle<Button> AreanBtn;
    Handle<Button> rankBtn;
    Handle<GameObject> EggGrid;
    Handle<Button> openEggBtn;
    Handle<Image> LevelImage;
    Handle<Text> LevelTileTxt, LevelDesTxt;
    Handle<Button> AddEnemyLvBtn, SubEnemyLvBtn;
    Handle<Button> UserInfoBtn;

private:
    /// Does nothing for a stage that does not exist.
    void SelectLevel(int level);
    void OnOpenAllPressed();
};

}  // namespace quorix
