#pragma once

#include "engine/platform/http.h"
#include "engine/scene/routine.h"

namespace quorix {

/// Sends the request and waits, frame by frame, for its response. Both must be locals of the awaiting
/// routine. Stopping that routine abandons the request.
inline Routine SendWebRequest(const HttpRequest& request, HttpResponse& response) {
    const std::unique_ptr<HttpTransfer> transfer = Http::Get().Start(request);
    do {
        co_await NextFrame();
    } while (!transfer->IsDone());
    response = transfer->Response();
}

}  // namespace quorix
