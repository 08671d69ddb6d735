/*
 * Edits one line of UTF-8 text and keeps a label, a caret and a selection mark in step with it.
 * `caret_` and `anchor_` are byte offsets that must lie on character starts. Edits to the text go
 * through `Replace`, which drops the selection and calls `ShowText`; that fills the label before
 * `ShowCaret` measures it. `focusedField` is shared by all fields, so taking the focus first blurs
 * its holder. A composition is shown at the caret but stays out of `text_`.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text.h"

namespace quorix {

QUORIX_COMPONENT(InputField);

namespace {

Handle<InputField> focusedField;

// In UTF-8 the later bytes of a character have the form 10xxxxxx. In "é", the bytes C3 A9, only C3
// starts a character, so it counts as one.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

int CharacterCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

// Stays put at the end of the text. In "é1" it goes from 0 to 2, past both bytes of the first
// character.
size_t NextCharacter(std::string_view text, size_t offset) {
    if (offset < text.size()) ++offset;
    while (offset < text.size() && !StartsCharacter(text[offset])) ++offset;
    return offset;
}

size_t PreviousCharacter(std::string_view text, size_t offset) {
    if (offset > 0) --offset;
    while (offset > 0 && !StartsCharacter(text[offset])) --offset;
    return offset;
}

/// Puts a child of the label between two distances from the label's left edge.
void Span(GameObject& mark, float from, float to) {
    // The size must come first, because the rectangle read below depends on it.
    mark.SetSize({to - from, mark.Size().y});
    const float left = mark.Parent()->LocalRect().x + from;
    // Subtracting the mark's own left edge makes this work for any pivot: a mark 10 wide and
    // centred on its origin has its edge at -5, so its origin goes 5 to the right of `left`.
    mark.SetLocalPosition({left - mark.LocalRect().x, mark.LocalPosition().y, 0});
}

}  // namespace

InputField* InputField::Focused() {
    return focusedField;
}

void InputField::Bind(Fields& fields) {
    Control::Bind(fields);
    QUORIX_FIELDS(fields, text_, label_, placeholder_, caretMark_, selectionMark_, characterLimit, digitsOnly,
                  onSubmit);
}

void InputField::OnShow() {
    Control::OnShow();
    // Typed tags must show as they are, and offsets into the label must match those into `text_`.
    if (label_) label_->SetRichText(false);
    ShowText();
}

void InputField::OnHide() {
    Control::OnHide();
    Blur();
}

void InputField::SetText(std::string text) {
    composition_.clear();
    Replace(0, text_.size(), text);
}

void InputField::Focus() {
    // Leaving early for the focused field also keeps its caret and selection, which the code below
    // would reset.
    if (Focused() == this || !IsShown() || !IsInteractable()) return;
    if (focusedField) focusedField->Blur();
    focusedField = this;
    caret_ = anchor_ = text_.size();
    ShowText();
}

void InputField::Blur() {
    if (Focused() != this) return;
    // Cleared before the event, so a handler that calls `Blur` again does nothing and one that
    // focuses another field is not undone.
    focusedField = nullptr;
    composition_.clear();
    ShowText();
    onEndEdit(std::string(text_));
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    Focus();
    // `Focus` may have been refused. During a composition the label holds bytes that `text_`
    // lacks, so its offsets would not match.
    if (Focused() != this || !label_ || !composition_.empty()) return;
    const GameObject& label = *label_->Owner();
    const float x = label.InverseTransformPoint({event.position, 0}).x - label.LocalRect().x;
    const auto layout = label_->Typeset();
    size_t offset = 0;
    while (offset < text_.size()) {
        const size_t next = NextCharacter(text_, offset);
        // The caret goes to the nearer edge of a character. With edges at 0, 10 and 20, an x of 4
        // stops at the first and an x of 6 at the second.
        if (x < (layout->CaretX(offset) + layout->CaretX(next)) / 2) break;
        offset = next;
    }
    MoveCaret(offset);
}

void InputField::Type(std::string_view typed) {
    const size_t from = std::min(caret_, anchor_);
    const size_t to = std::max(caret_, anchor_);
    // Selected characters are about to be replaced, so they do not count. With a limit of 5 and
    // two of five characters selected, two more fit.
    int count = CharacterCount(text_) - CharacterCount(std::string_view(text_).substr(from, to - from));
    std::string accepted;
    for (size_t offset = 0; offset < typed.size(); offset = NextCharacter(typed, offset)) {
        if (characterLimit > 0 && count >= characterLimit) break;
        const auto first = static_cast<unsigned char>(typed[offset]);
        // Refused characters are skipped and the rest still gets in: "12a3" becomes "123" when
        // only digits are allowed. Dropping control characters keeps pasted text on one line.
        if (first < ' ' || first == '\x7F' || (digitsOnly && (first < '0' || first > '9'))) continue;
        accepted += typed.substr(offset, NextCharacter(typed, offset) - offset);
        ++count;
    }
    composition_.clear();
    // Typing that is refused leaves the selection as it is.
    accepted.empty() ? ShowText() : Replace(from, to, accepted);
}

void InputField::Compose(std::string composition) {
    composition_ = std::move(composition);
    ShowText();
}

void InputField::PressKey(Key key) {
    // While it composes, the keys belong to the input method.
    if (!composition_.empty()) return;
    if (Input::KeyHeld(Key::Control)) return PressShortcut(key);
    const size_t from = std::min(caret_, anchor_);
    const size_t to = std::max(caret_, anchor_);
    switch (key) {
        case Key::Left: return MoveCaret(PreviousCharacter(text_, caret_));
        case Key::Right: return MoveCaret(NextCharacter(text_, caret_));
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(text_.size());
        // Without a selection the range is the character before the caret. At the start of the
        // text it is empty, and `Replace` raises no event.
        case Key::Backspace: return Replace(from < to ? from : PreviousCharacter(text_, from), to, "");
        case Key::Delete: return Replace(from, from < to ? to : NextCharacter(text_, to), "");
        case Key::Escape: return Blur();
        case Key::Enter: Blur(); return onSubmit();
        default: return;
    }
}

void InputField::PressShortcut(Key key) {
    const size_t from = std::min(caret_, anchor_);
    const size_t to = std::max(caret_, anchor_);
    if (key == Key::A) {
        anchor_ = 0;
        caret_ = text_.size();
        ShowText();
    } else if (key == Key::V) {
        // Pasting goes through `Type`, so the limit and the digit filter apply to it too.
        Type(InputFeed::GetClipboard().read());
    } else if ((key == Key::C || key == Key::X) && from < to) {
        InputFeed::GetClipboard().write(text_.substr(from, to - from));
        if (key == Key::X) Replace(from, to, "");
    }
}

void InputField::Replace(size_t from, size_t to, std::string_view inserted) {
    const bool changes = text_.compare(from, to - from, inserted) != 0;
    text_.replace(from, to - from, inserted);
    caret_ = anchor_ = from + inserted.size();
    ShowText();
    // Raised last and with a copy, so a handler may call `SetText` without changing the string it
    // was given.
    if (changes) onValueChanged(std::string(text_));
}

void InputField::MoveCaret(size_t offset) {
    caret_ = offset;
    // With Shift held the anchor stays behind, which extends the selection, for clicks as well as
    // keys.
    if (!Input::KeyHeld(Key::Shift)) anchor_ = offset;
    ShowText();
}

void InputField::ShowText() {
    if (placeholder_) placeholder_->SetActive(text_.empty() && composition_.empty());
    if (!label_) return;
    label_->SetText(std::string(text_).insert(caret_, composition_));
    ShowCaret();
}

void InputField::ShowCaret() {
    GameObject& label = *label_->Owner();
    const bool focused = Focused() == this;
    const size_t caret = caret_ + composition_.size();
    // While composing, the mark spans the composition instead of the selection: with the caret at
    // 3 and 6 composed bytes, it runs from 3 to 9.
    const size_t anchor = composition_.empty() ? anchor_ : caret_;
    if (caretMark_) caretMark_->SetActive(focused);
    if (selectionMark_) selectionMark_->SetActive(focused && anchor != caret);

    float slide = 0;
    if (focused) {
        const auto layout = label_->Typeset();
        const float caretX = layout->CaretX(caret);
        const float anchorX = layout->CaretX(anchor);
        const float caretWidth = caretMark_ ? caretMark_->Size().x : 0;
        if (caretMark_) Span(*caretMark_, caretX, caretX + caretWidth);
        if (selectionMark_) Span(*selectionMark_, std::min(caretX, anchorX), std::max(caretX, anchorX));
        // Slides left just far enough to show the caret. In a label 100 wide, a caret 2 wide at
        // 130 gives -32, and one at 50 gives 0. Without the focus the text returns to its start.
        slide = std::min(0.0f, label.Size().x - caretX - caretWidth);
    }
    label.SetAnchoredPosition({slide, label.AnchoredPosition().y});
}

}  // namespace quorix
