/// Fetches the date of the network clock on a worker.
#pragma once

#include "framework/const_data.h"
#include "framework/my_tool.h"
#include "net/client/worker_result.h"

namespace quorix {

/// Take gives the smallest date when the clock could not be reached; never store that one.
class NetworkDate : public WorkerResult<DateTime> {
public:
    void Fetch() {
        Start([url = ConstData::webAddress] { return MyTool::GetNetDateTime(url, Worker::StopToken()); });
    }
};

}  // namespace quorix
