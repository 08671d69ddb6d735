#pragma once

#include <string>

#include "battle/battle_types.h"
#include "engine/scene/component.h"

namespace quorix {

class Image;
class Material;
class Text;

/// The banner that names what the acting unit does, in the colours of its side.
class ActionDialog : public Component {
public:
    void Bind(Fields& fields) override;

    void Show(const std::string& value, TurnState state);
    void Hide();
    /// The skill whose icon stands beside the text; null for none.
    void SetSkill(const Skill* skill) const;

    Handle<Image> bg;
    Handle<Material> enemyMat;
    Handle<Material> playerMat;
    Handle<Text> SkTxt;
    Handle<Image> icon;
};

}  // namespace quorix
