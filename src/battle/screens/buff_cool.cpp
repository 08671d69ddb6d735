/*
 * Draws the icon of one buff, with a mask that shrinks as time runs out, and shows a tooltip while
 * the icon is held. SetInfo must come first: it finds the child objects and stores the buff that
 * the other methods read. The tooltip panel is shared between icons, so showsToolTip_ records
 * whether this one opened it.
 */
#include "battle/screens/buff_cool.h"

#include "battle/spells/buff.h"
#include "battle/spells/skill.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/messages/overlay_panels.h"
#include "framework/my_tool.h"
#include "framework/resources/save_load_sprites.h"

namespace quorix {
namespace {

/// The icon under the mask, which shows where the time has run out.
constexpr Color kSpentTint = Color::Hex(0x686078);

}  // namespace

QUORIX_COMPONENT(BuffCool);

void BuffCool::SetInfo(BuffPtr shown) {
    buff = std::move(shown);
    layerTxt = Owner()->Find("Text")->GetComponent<Text>();
    mask = Owner()->Find("mask")->GetComponent<Image>();
    const Sprite* picture = SaveLoadSprites::SpellIcon(buff->skill->ID);
    Image* icon = Owner()->Find("icon")->GetComponent<Image>();
    icon->SetSprite(picture);
    mask->SetSprite(picture);

    // Only a buff that neither stacks nor lasts for good counts down. Others get a plain white
    // icon without a mask.
    isUpdate = !buff->IsStackable() && buff->PersistentTime != Buff::kPermanent;
    mask->SetEnabled(isUpdate);
    mask->SetFillAmount(1);
    icon->SetColor(isUpdate ? kSpentTint : Color::White());
    UpdateLayer();
}

void BuffCool::UpdateLayer() const {
    // A limit below 2 shows no number.
    layerTxt->SetText(buff->GetLimit() >= 2 ? std::to_string(buff->GetLimit()) : "");
}

void BuffCool::OnUpdate() {
    // The fill goes from 1 at a current time of 0 down to 0 when that time reaches PersistentTime.
    if (buff && isUpdate)
        mask->SetFillAmount((buff->PersistentTime - buff->GetCurTime()) / buff->PersistentTime);
}

void BuffCool::OnHide() {
    // Only its own: icons come and go all the time while the player reads another's.
    if (std::exchange(showsToolTip_, false)) MyTool::CloseUIPanel(UIPanelName::ToolTipPanel);
}

void BuffCool::OnPointerDown(const PointerEvent&) {
    Log::Info("BuffCool OnPointerDown");
    GameObject* toolTip = MyTool::OpenUIPanel(UIPanelName::ToolTipPanel);
    toolTip->GetComponent<ToolTipPanel>()->SetInfo(buff->skill->Describe(buff->Info.Desc));
    showsToolTip_ = true;
}

void BuffCool::OnPointerUp(const PointerEvent&) {
    Log::Info("BuffCool OnPointerUp");
    // Cleared as well as closed, so that a later OnHide does not close a tooltip that another icon
    // has opened since.
    showsToolTip_ = false;
    MyTool::CloseUIPanel(UIPanelName::ToolTipPanel);
}

}  // namespace quorix
