#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "framework/messages/message_types.h"

namespace quorix {

class GameObject;
class Layout;

/// Messages to the player. There is one dialog and one toast: a new one replaces the one on screen.
class MessageFactory {
public:
    /// `audioType` is a `DialogSound`. The callbacks may be empty, and may open another dialog.
    static void CreateDilaog(const std::string& content, const std::string& title, DialogResult type,
                             Action confirmAction, Action cancelAction, int audioType,
                             const std::string& confirmTxt = kConfirmLabel,
                             const std::string& cancelTxt = kCancelLabel);
    /// A silent dialog with one button, `Confirm` or `Cancel`, that runs `action`. Other kinds show nothing.
    static void CreateDilaog(const std::string& content, const std::string& title, DialogResult type,
                             Action action);
    /// A dialog without buttons.
    static void CreateDilaog(const std::string& content, const std::string& title);

    /// The clear colour stands for white.
    static void CreateToast(const std::string& content, Color color, UToastPosition PosType);

    /// A floating text at a world position of the battle screen, which must have been opened.
    static GameObject* CreateFloatWold(const std::string& content, Vec3 pos, AllEnum::DamageType type);
    static const Layout* GetDamagePrefab(AllEnum::DamageType type);

private:
    static inline Handle<GameObject> parent;
};

// The forms that most screens use.

/// A dialog with the close button and the error sound.
void ShowRefusal(const std::string& content, const std::string& title, Action closed = {});
/// A dialog with the close button and the success sound.
void ShowSuccess(const std::string& content, const std::string& title, Action closed = {});
/// A dialog with both buttons.
void ShowOffer(const std::string& content, const std::string& title, Action accepted, Action declined = {},
               DialogSound sound = kDialogSilent);
/// White, at the top.
void ShowToast(const std::string& content);
/// Red, at the top.
void ShowRedToast(const std::string& content);

}  // namespace quorix
