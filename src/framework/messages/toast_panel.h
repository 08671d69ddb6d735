#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/messages/message_types.h"

namespace quorix {

class Image;
class Text;
struct Sprite;

/// One line of text that rises and fades out in real time.
class ToastPanel : public Component {
public:
    static constexpr float kLifeSeconds = 1.5f;

    void Bind(Fields& fields) override;
    void OnShow() override;
    void OnUpdate() override;

    Color UColor() const { return color; }
    void SetUColor(Color value) { color = value; }
    const std::string& Content() const { return content; }
    void SetContent(std::string value) { content = std::move(value); }
    UToastPosition PositionType() const { return positionType; }
    void SetPositionType(UToastPosition value) { positionType = value; }

    float fadeTimer = kLifeSeconds;
    Handle<Text> txt;
    Handle<GameObject> Top, Bottom, Center;

private:
    GameObject* Marker() const;
    void ChooseContrast();
    void ShowProgress();

    /// The strip behind the text: dark behind light colours, pale behind dark ones such as red.
    Handle<Image> plate_;
    const Sprite* darkPlate_ = nullptr;
    const Sprite* palePlate_ = nullptr;
    Color color = Color::White();
    std::string content = "This is a message";
    UToastPosition positionType = UToastPosition::Bottom;
};

}  // namespace quorix
