/// The base of the components that open the details of the `CardTile` on or above their object when it is
/// held.
#pragma once

#include "framework/widgets/holdable.h"

namespace quorix {

class CardHold : public Holdable<> {
public:
    using Holdable::Holdable;

    virtual void OpenCardDetailsPanel();

private:
    void OnLongPress() override { OpenCardDetailsPanel(); }
};

}  // namespace quorix
