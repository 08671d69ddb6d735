/// The records of the remote save itself: the list of created keys and the batches of card and shop changes.
#pragma once

#include <string>
#include <vector>

#include "engine/json/record.h"

namespace quorix {

struct DataKeys {
    std::vector<std::string> DataAllKeys;

    QUORIX_RECORD(DataKeys, DataAllKeys)
};

/// The texts of some cards or shop offers.
struct OperateDataInfos {
    std::vector<std::string> cardDataJsonInfos;

    QUORIX_RECORD(OperateDataInfos, cardDataJsonInfos)
};

/// One operation code for each text of the matching OperateDataInfos.
struct OperateIndexInfos {
    std::vector<std::string> cardOperateIndex;

    QUORIX_RECORD(OperateIndexInfos, cardOperateIndex)
};

struct DataIndexInfos {
    std::vector<std::string> dataIndexInfos;

    QUORIX_RECORD(DataIndexInfos, dataIndexInfos)
};

}  // namespace quorix
