#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/messages/message_types.h"

namespace quorix {

class Button;
class Text;

/// What the one dialog shows, and what its buttons do.
struct DialogDifine {
    static void SetInfo(const std::string& _text, const std::string& _head, DialogResult _dialog, bool _type,
                        const std::string& _confirmTxt, const std::string& _cancelTxt);
    static void SetInfo(const std::string& _text, const std::string& _head, bool _type);
    static void SetInfo(const std::string& _text, bool _type);

    static void onClickConfirm();
    static void onClickCancel();
    static void onClickRetry();

    static inline Action clickConfirm, clickRetry, clickCancel;
    static inline DialogResult dialogResult = DialogResult::Null;
    static inline std::string headText, text;
    /// The dialog is wanted on screen. A press clears this before its callback runs, so a dialog that the
    /// callback opens stays.
    static inline bool state = false;
    static inline std::string confirmTxt, cancelTxt;
};

/// Shows `DialogDifine`.
class DialogPanel : public Component {
public:
    void Bind(Fields& fields) override;
    void OnCreate() override;
    void OnShow() override;
    void OnUpdate() override;

    Handle<Text> TipText, ContentText, confirmTxt, cancelTxt;
    Handle<Button> ConfirmBtn, CancelBtn;
    Handle<GameObject> panel;
};

}  // namespace quorix
