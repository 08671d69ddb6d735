/*
 * Keeps objects alive across scene loads and lets only the first persistent root build its layers.
 */
#include "framework/panels/dont_destroy.h"

#include "engine/scene/fields.h"
#include "engine/scene/layout.h"

namespace quorix {

QUORIX_COMPONENT(DontDestroyObj);
QUORIX_COMPONENT(DontDestroy);

void DontDestroyObj::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, mGameRoot);
}

void DontDestroyObj::OnCreate() {
    if (_instance) {
        // Leaving right after this keeps the duplicate from replacing `_instance`.
        Owner()->DestroyNow();
        return;
    }
    _instance = this;
    Owner()->MarkPersistent();
    if (mGameRoot) mGameRoot->Instantiate(Owner());
}

void DontDestroy::OnStart() {
    Owner()->MarkPersistent();
}

}  // namespace quorix
