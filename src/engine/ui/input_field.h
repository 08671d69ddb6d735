#pragma once

#include <string>

#include "engine/scene/fields.h"
#include "engine/ui/control.h"
#include "engine/ui/input.h"

namespace quorix {

class Text;

/// One line of text that the player edits, with a caret, the clipboard and the input method's composition.
class InputField : public Control {
public:
    /// The field that typing goes to, or null.
    static InputField* Focused();

    const std::string& GetText() const { return text_; }
    /// Raises `onValueChanged` when the text changes.
    void SetText(std::string text);
    void Focus();
    /// Gives up the focus and raises `onEndEdit`.
    void Blur();

    void Type(std::string_view typed);
    void Compose(std::string composition);
    void PressKey(Key key);

    void Bind(Fields& fields) override;
    void OnShow() override;
    void OnHide() override;
    void OnPointerDown(const PointerEvent& event) override;

    Event<void(const std::string&)> onValueChanged;
    Event<void(const std::string&)> onEndEdit;
    /// Enter was pressed; follows `onEndEdit`.
    BoundEvent onSubmit;
    /// In characters; 0 for no limit. It limits typing, not `SetText`.
    int characterLimit = 0;
    bool digitsOnly = false;

private:
    void Replace(size_t from, size_t to, std::string_view inserted);
    void PressShortcut(Key key);
    void MoveCaret(size_t offset);
    void ShowText();
    void ShowCaret();

    std::string text_;
    std::string composition_;
    /// In bytes. What lies between the caret and the anchor is selected.
    size_t caret_ = 0;
    size_t anchor_ = 0;
    /// Fills a clipped parent, in which it slides to keep the caret in view.
    Handle<Text> label_;
    Handle<GameObject> placeholder_;
    /// Children of the label. The mark lies over the selection or the composition.
    Handle<GameObject> caretMark_;
    Handle<GameObject> selectionMark_;
};

}  // namespace quorix
