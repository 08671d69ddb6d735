/*
 * Shows dialogs, toasts and floating battle texts. `ShowRefusal`, `ShowSuccess` and `ShowOffer`
 * choose a kind, a sound and the callbacks for the longest `CreateDilaog`, which fills
 * `DialogDifine` and then opens the panel that reads it. Toasts share one panel, which
 * `CreateToast` refills, while a floating text is an object from the pool, placed under the battle
 * panel that is kept in `parent`.
 */
#include "framework/messages/message_factory.h"

#include "engine/core/log.h"
#include "framework/const_data.h"
#include "framework/messages/dialog_panel.h"
#include "framework/messages/toast_panel.h"
#include "framework/my_tool.h"
#include "framework/panels/ui_panel_mgr.h"
#include "framework/resources/pool_mgr.h"

namespace quorix {

void MessageFactory::CreateDilaog(const std::string& content, const std::string& title, DialogResult type,
                                  Action confirmAction, Action cancelAction, int audioType,
                                  const std::string& confirmTxt, const std::string& cancelTxt) {
    Log::Info("商品提示==确认事件回调{}", confirmAction ? "不为空" : "为空");
    // Both callbacks are overwritten even by empty ones, or a button of this dialog could run what
    // an earlier dialog left there. The log line has to come first, because the move takes the
    // content of `confirmAction`.
    DialogDifine::clickConfirm = std::move(confirmAction);
    DialogDifine::clickCancel = std::move(cancelAction);

    // Closed first, so that replacing a dialog counts as a new showing.
    MyTool::CloseUIPanel(UIPanelName::DialogPanel);
    // This has to precede the opening: `OnShow` reads the texts, and the panel's update would
    // close it again if `state` were still false.
    DialogDifine::SetInfo(content, title, type, true, confirmTxt, cancelTxt);
    MyTool::OpenUIPanel(UIPanelName::DialogPanel);

    if (audioType == kDialogError) MyTool::PlayAudio(ConstData::errorAudioName);
    if (audioType == kDialogSucceed) MyTool::PlayAudio(ConstData::successedAudioName);
}

void MessageFactory::CreateDilaog(const std::string& content, const std::string& title, DialogResult type,
                                  Action action) {
    // The visible button decides where the action goes; the callback of the hidden button is
    // emptied.
    if (type == DialogResult::Confirm) {
        CreateDilaog(content, title, type, std::move(action), {}, kDialogSilent);
    } else if (type == DialogResult::Cancel) {
        CreateDilaog(content, title, type, {}, std::move(action), kDialogSilent);
    }
}

void MessageFactory::CreateDilaog(const std::string& content, const std::string& title) {
    CreateDilaog(content, title, DialogResult::Null, {}, {}, kDialogSilent);
}

void MessageFactory::CreateToast(const std::string& content, Color color, UToastPosition PosType) {
    const Handle<GameObject> panel = MyTool::OpenUIPanel(UIPanelName::ToastPanel);
    // Switched off while the values change, so that the last `SetActive` is a new showing and
    // `OnShow` picks them up, even when a toast was already on screen.
    panel->SetActive(false);
    const Handle<ToastPanel> toast = panel->GetComponent<ToastPanel>();
    toast->SetContent(content);
    toast->SetUColor(color == Color::Clear() ? Color::White() : color);
    toast->SetPositionType(PosType);
    panel->SetActive(true);
    Log::Info("print :{}", content);
}

GameObject* MessageFactory::CreateFloatWold(const std::string& content, Vec3 pos, AllEnum::DamageType type) {
    // The battle panel is looked up on first use, and again only when the kept handle tests empty.
    if (!parent) parent = UIPanelMgr::Instance().GetUI(UIPanelName::BattlePanel);
    if (!parent) throw std::logic_error("A floating text needs the battle screen");

    GameObject* object = PoolMgr::Instance().GetGameObject(GetDamagePrefab(type), pos, parent);
    auto* text = object ? object->GetComponent<FloatingText>() : nullptr;
    // An object that the pool could not give and one without the component end in the same
    // exception, so a caller never gets null.
    if (!text)
        throw std::logic_error(fmt::format("No floating text for damage type {}", static_cast<int>(type)));
    // Set again after the pool has placed the object, because `pos` is a world position and must
    // hold whatever the parent's own position is.
    object->SetPosition(pos);
    text->SetInfo(content, type);
    return object;
}

const Layout* MessageFactory::GetDamagePrefab(AllEnum::DamageType type) {
    using enum AllEnum::DamageType;
    switch (type) {
        case Spell: return MyTool::LoadGameObj(GameObjName::ToastText_Spell);
        case Crit: return MyTool::LoadGameObj(GameObjName::ToastText_Crit);
        case Cure: return MyTool::LoadGameObj(GameObjName::ToastText_Cure);
        case Tox: return MyTool::LoadGameObj(GameObjName::ToastText_Tox);
        case Bleed: return MyTool::LoadGameObj(GameObjName::ToastText_Bleed);
    }
    return nullptr;
}

// The close button is the dialog's cancel button, so `closed` is passed as the cancel action and
// the confirm action stays empty.
void ShowRefusal(const std::string& content, const std::string& title, Action closed) {
    MessageFactory::CreateDilaog(content, title, DialogResult::Cancel, {}, std::move(closed), kDialogError);
}

void ShowSuccess(const std::string& content, const std::string& title, Action closed) {
    MessageFactory::CreateDilaog(content, title, DialogResult::Cancel, {}, std::move(closed), kDialogSucceed);
}

void ShowOffer(const std::string& content, const std::string& title, Action accepted, Action declined,
               DialogSound sound) {
    MessageFactory::CreateDilaog(content, title, DialogResult::ConfirmAndCancel, std::move(accepted),
                                 std::move(declined), sound);
}

void ShowToast(const std::string& content) {
    MessageFactory::CreateToast(content, Color::White(), UToastPosition::Top);
}

void ShowRedToast(const std::string& content) {
    MessageFactory::CreateToast(content, Color::Red(), UToastPosition::Top);
}

}  // namespace quorix
