#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quorix {

class Image;

/// A showcase of one random monster card at a time.
class CardAnim : public Component {
public:
    void Bind(Fields& fields) override;
    void OnShow() override;
    void OnHide() override;

    void Refresh();
    /// Shrinks away and comes back as another card, and does so again every five seconds while shown.
    void RefreshSelfIcon();

    Handle<Image> slefIcon;
    /// Each is named after the rarity for which it is shown.
    std::vector<Handle<GameObject>> Rarity;
    bool uIPanelIsClose = true;

private:
    void ScheduleNextCard();
};

}  // namespace quorix
