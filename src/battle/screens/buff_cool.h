#pragma once

#include "battle/battle_types.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace quorix {

class Image;
class Text;

/// The icon of one buff, with the children "icon", "mask" (the time left) and "Text" (the layers).
/// Holding it shows the buff's description.
class BuffCool : public Component, public PointerDownListener, public PointerUpListener {
public:
    void SetInfo(BuffPtr shown);
    void UpdateLayer() const;

    void OnUpdate() override;
    void OnHide() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    BuffPtr buff;
    Handle<Image> mask;
    Handle<Text> layerTxt;
    bool isUpdate = true;
    bool showsToolTip_ = false;
};

}  // namespace quorix
