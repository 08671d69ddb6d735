/*
 * Checks the message overlays: dialogs, toasts, floating battle texts, the tooltip, the loading
 * and network notices and the gold counter. The fixture opens a shop screen underneath, and
 * whether its Back button can be pressed tells whether an overlay blocks input. Tests then advance
 * frames through the UI driver and read texts, colours and sounds back. Several of them change the
 * time scale to show which clock an overlay follows.
 */
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/framework_test.h"
#include "framework/messages/message_factory.h"
#include "framework/messages/overlay_panels.h"
#include "framework/signals.h"

namespace quorix {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Seconds that the tests let pass after opening a dialog before they read or press it.
constexpr float kDialogSettles = 0.4f;

class Messages : public FrameworkTest {
protected:
    // The layout has to be defined before the panel is opened, since opening builds the panel from
    // it.
    Messages() {
        DefinePanel("ShopPanel", R"(<Include name="Shop" layout="Parts/Screen" title="商店"/>)");
        MyTool::OpenUIPanel("ShopPanel");
    }
};

TEST_F(Messages, ADialogShowsTheButtonsOfItsKindAndBlocksTheScreenEvenWhilePaused) {
    struct Case {
        DialogResult kind;
        bool confirm, cancel;
    };
    // With game time stopped, the dialogs can become pressable only if they open in real time.
    Time::SetScale(0);
    for (const Case& dialog :
         {Case{DialogResult::Confirm, true, false}, Case{DialogResult::Cancel, false, true},
          Case{DialogResult::Null, false, false}, Case{DialogResult::ConfirmAndCancel, true, true}}) {
        // No dialog is closed between the cases, so each call must also replace the buttons of the
        // one before.
        MessageFactory::CreateDilaog("卡牌数量已满，是否观看广告增加20个卡牌格子？", "购买失败", dialog.kind,
                                     {}, {}, kDialogSilent);
        ui.Run(kDialogSettles);
        EXPECT_EQ(ui.CanPress("DialogPanel/Confirm"), dialog.confirm);
        EXPECT_EQ(ui.CanPress("DialogPanel/Cancel"), dialog.cancel);
        EXPECT_FALSE(ui.CanPress("ShopPanel/Back"));
    }
    ui.Snapshot("dialog");
}

TEST_F(Messages, APressRunsItsCallbackOnceAndClosesTheDialog) {
    int closed = 0;
    // The second refusal replaces this one before any press. Had this callback run too, closed
    // would be 101 and not 1.
    ShowRefusal("被替换", "旧", [&] { closed += 100; });
    ShowRefusal("金币不足", "购买失败", [&] { ++closed; });
    ui.Run(kDialogSettles);
    EXPECT_THAT(ui.Texts("DialogPanel"), UnorderedElementsAre("购买失败", "金币不足", "关闭"));
    ui.Snapshot("dialog_short");

    ui.PressText("关闭");
    ui.Step();
    EXPECT_EQ(closed, 1);
    // Both refusals sound when shown, including the replaced one; the click comes from the press.
    EXPECT_THAT(sounds.Names(), ElementsAre("error", "error", "click"));
    EXPECT_TRUE(ui.CanPress("ShopPanel/Back"));
}

TEST_F(Messages, ADialogOpenedFromACallbackStays) {
    std::string afterwards;
    // Opening a dialog from inside the callback replaces the callback that is still running. The
    // captured string is long enough to need the heap in common libraries, so reading it after
    // ShowSuccess shows that the running closure and its captures were kept alive until it
    // returned.
    ShowOffer("买吗？", "商店", [&afterwards, kept = std::string(40, 'x')] {
        ShowSuccess("买到了", "恭喜");
        afterwards = kept;
    });
    ui.Run(kDialogSettles);
    ui.PressText("确认");
    // A full second gives a late close of the first dialog time to hide the second one wrongly.
    ui.Run(1);
    EXPECT_THAT(ui.Texts("DialogPanel"), UnorderedElementsAre("恭喜", "买到了", "关闭"));
    EXPECT_EQ(afterwards, std::string(40, 'x'));
}

TEST_F(Messages, ADialogClosesAlthoughItsCallbackFails) {
    ShowOffer("买吗？", "商店", [] { throw std::runtime_error("broken"); });
    ui.Run(kDialogSettles);
    ui.PressText("确认");
    // The exception must neither keep the dialog open nor escape the step; the driver collects it,
    // and the test takes it out below.
    ui.Step();
    EXPECT_FALSE(ui.IsShown("DialogPanel"));
    EXPECT_EQ(ui.TakeExceptions().size(), 1u);
}

TEST_F(Messages, ADialogWithoutButtonsClosesAtAnyPress) {
    MessageFactory::CreateDilaog("点击任意位置关闭", "信息");
    // Two seconds show that such a dialog does not close by itself. The space key then counts as a
    // press anywhere.
    ui.Run(2);
    ASSERT_TRUE(ui.IsShown("DialogPanel"));
    ui.PressKey(Key::Space);
    EXPECT_FALSE(ui.IsShown("DialogPanel"));
}

TEST_F(Messages, TheButtonsOfAVeryLongDialogStayWithinReach) {
    std::string notice;
    for (int line = 0; line < 60; ++line) notice += "服务器维护中，请稍后再来。\n";
    ShowRefusal(notice, "提示");
    ui.Run(kDialogSettles);
    ui.Snapshot("dialog_long");
    EXPECT_TRUE(ui.CanPress("DialogPanel/Cancel"));
}

TEST_F(Messages, AToastFadesInRealTimeAndANewOneStartsAfresh) {
    // A stopped and a fourfold game clock must give the same fade, which therefore has to run in
    // real time.
    for (const float timeScale : {0.0f, 4.0f}) {
        Time::SetScale(timeScale);
        ShowRedToast("当前队伍没有卡牌，请先编辑队伍！");
        const Text* line = ui.Get<Text>("ToastPanel/Line");
        const float top = line->Owner()->Position().y;
        ui.Step();
        ui.Snapshot("toast");
        ui.Run(1);
        EXPECT_NEAR(line->Alpha(), 0.5f, 0.05f);

        // This reuses the same line halfway through its fade. A clear colour is shown as white,
        // and full white after 0.45 seconds proves that the fade began anew.
        MessageFactory::CreateToast("到底啦!", Color::Clear(), UToastPosition::Bottom);
        ui.Run(0.45f);
        EXPECT_EQ(line->GetColor(), Color::White());
        EXPECT_EQ(line->GetText(), "到底啦!");
        // Y grows upwards, so the bottom toast lies more than half a canvas below the first.
        EXPECT_LT(line->Owner()->Position().y, top - kCanvasHeight / 2);
        EXPECT_TRUE(ui.CanPress("ShopPanel/Back"));

        // The second toast is now 1.55 seconds old and must have hidden its line, which the next
        // round uses again.
        ui.Run(1.1f);
        EXPECT_FALSE(line->Owner()->IsActive());
    }
}

// Takes the place of the animated number and keeps the text it was given, so that the test can
// read it back.
class RecordedFloat : public Component, public FloatingText {
public:
    void SetInfo(const std::string& content, AllEnum::DamageType) override { text = content; }

    std::string text;
};
// Registration lets the layout below name this class as a tag.
QUORIX_COMPONENT(RecordedFloat);

TEST_F(Messages, AFloatingTextAppearsAtAWorldPositionOfTheBattleScreen) {
    Layouts::Define(GameObjPrefabPath::objPrefabPath.at("ToastText_Crit"),
                    R"(<RecordedFloat name="Float"/>)");
    DefinePanel("BattlePanel", R"(<Object name="Battle" pos="100,50"/>)");
    const auto show = [] {
        return MessageFactory::CreateFloatWold("-7", {30, 40, 0}, AllEnum::DamageType::Crit);
    };
    // Without an open battle screen there is no parent for the number, so the call throws.
    EXPECT_THROW(show(), std::logic_error);

    const GameObject* battle = MyTool::OpenUIPanel("BattlePanel");
    const GameObject* number = show();
    EXPECT_EQ(number->Parent(), battle);
    // The position is in world space: it stays at 30,40 although the parent itself sits at 100,50.
    EXPECT_EQ(number->Position(), Vec3(30, 40, 0));
    EXPECT_EQ(number->GetComponent<RecordedFloat>()->text, "-7");
}

TEST_F(Messages, TheToolTipFadesInAndTakesNoPresses) {
    const std::string description = "中毒：每2秒受到施法者攻击力30%的伤害，持续10秒，最多叠加3层。";
    MyTool::OpenUIPanel("ToolTipPanel")->GetComponent<ToolTipPanel>()->SetInfo(description);
    // Just opened, the tooltip is still too faint to count as seen.
    EXPECT_FALSE(ui.Sees(description));
    ui.Run(0.3f);
    EXPECT_TRUE(ui.Sees(description));
    EXPECT_FALSE(ui.CanPress("ToolTipPanel/Frame"));
    ui.Snapshot("tooltip");
}

TEST_F(Messages, TheLoadingOverlayBlocksAndSpellsItsWordOverAndOver) {
    MyTool::OpenUIPanel("LoadingPanel");
    // The flag is false while the panel is open and turns true when it closes.
    EXPECT_FALSE(LoadingSignals::loadingPanelLastState);
    EXPECT_FALSE(ui.CanPress("ShopPanel/Back"));

    std::vector<size_t> letters;
    // Moves the samples off the moments of change. They fall at 0.1, 0.6, 1.1, 1.6 and 2.1
    // seconds, with one letter more each time until the word starts over.
    ui.Run(0.1f);
    for (int step = 0; step < 5; ++step) {
        letters.push_back(ui.Texts("LoadingPanel/Letters").size());
        ui.Run(0.5f);
    }
    EXPECT_THAT(letters, ElementsAre(0, 1, 2, 3, 0));
    ui.Snapshot("loading");

    MyTool::CloseUIPanel("LoadingPanel");
    EXPECT_TRUE(LoadingSignals::loadingPanelLastState);
}

TEST_F(Messages, TheNetworkTimeNoticeCyclesItsDots) {
    MyTool::OpenUIPanel("GetNetDateTimeTipPanel");
    ui.Run(0.1f);
    // The notice starts with two dots and goes from three back to one. Samples 0.7 seconds apart
    // meet successive states.
    for (const std::string dots : {"..", "...", ".", ".."}) {
        EXPECT_EQ(ui.TextOf("GetNetDateTimeTipPanel"), "正在等待网络响应" + dots);
        ui.Run(0.7f);
    }
    ui.Snapshot("network_time");
}

TEST_F(Messages, TheGoldCounterReusesItsDigitsAndIsCapped) {
    ScreenSignals::curGoldNum = 45678;
    auto* counter = MyTool::OpenUIPanel("GoldShowPanel")->GetComponent<GoldShowPanel>();
    // Reads the number back from the sprite names of the digit images, which are the characters
    // they show.
    const auto digits = [counter] {
        std::string text;
        for (const Image* image : counter->numGrid->GetComponentsInChildren<Image>()) {
            text += image->GetSprite()->name;
        }
        return text;
    };
    ui.Step();
    EXPECT_EQ(digits(), "45678");

    counter->UpdateGoldShow(120);
    EXPECT_EQ(digits(), "120");
    // Five digit objects remain for a three-digit number; the two spare ones are hidden and so
    // missing from the text above.
    EXPECT_EQ(counter->numGrid->ChildCount(), 5);

    // The largest int has ten digits; the counter shows at most eight nines.
    counter->UpdateGoldShow(2147483647);
    EXPECT_EQ(digits(), "99999999");
    ui.Step();
    ui.Snapshot("gold");
}

}  // namespace
}  // namespace quorix
