/// Applies a batch of changes to the text of a stored list of records that are told apart by their ID. A
/// batch is read and checked before the list, so that only applying it needs the list. Each function
/// returns its result or throws BadRequest, so a batch applies whole or not at all. An empty stored text is
/// an empty list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/json_text.h"

namespace quorix::server {

struct RecordBatch {
    enum class Operation { kAdd, kReplace, kRemove };
    struct Change {
        Operation operation;
        int id;
        Json record;
    };
    std::vector<Change> changes;
};

/// Code "1" adds a card, "2" replaces the card with its ID and "3" removes it. Adding and removing may be
/// sent twice without harm; replacing a card that the page does not hold is refused.
RecordBatch ReadCardBatch(std::string_view cards, std::string_view codes);

/// Each offer takes the place of the stored one with its ID, or is appended.
RecordBatch ReadShopBatch(std::string_view offers);

/// Adding replaces the first stored record with the ID, or appends; removing removes every one. A list that
/// holds a record without an integer ID takes no change.
std::string ApplyBatch(std::string_view list, const RecordBatch& batch);

}  // namespace quorix::server
