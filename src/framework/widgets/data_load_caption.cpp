/*
 * Animates the loading caption by rewriting its whole text on a timer.
 */
#include "framework/widgets/data_load_caption.h"

#include "engine/scene/fields.h"
#include "engine/ui/text.h"

namespace quorix {

QUORIX_COMPONENT(DataLoadSceneUIAnim);

void DataLoadSceneUIAnim::Bind(Fields& fields) {
    QUORIX_FIELDS(fields, kuang, tipInfo, s, offsetS);
}

void DataLoadSceneUIAnim::OnStart() {
    kuang->SetLocalScale({1, 1, 0});
    // The first delay is 0, so the caption need not wait a full `kDotSeconds`.
    InvokeRepeating(0, kDotSeconds, [this] { tipInfo->SetText("正在加载游戏数据" + NextDots()); });
}

}  // namespace quorix
