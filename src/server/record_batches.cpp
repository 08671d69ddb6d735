#include "server/record_batches.h"

#include <map>

#include "server/bad_request.h"

namespace quorix::server {
namespace {

constexpr char kAdd[] = "1";
constexpr char kReplace[] = "2";
constexpr char kRemove[] = "3";
constexpr std::size_t kMaxBatchSize = 1000;
/// A stored record stands in its list, which stands in the stored object.
constexpr std::size_t kRecordDepthInList = 2;

Json::array_t ReadList(std::string_view text) {
    if (text.empty()) return {};
    return std::move(ParseList(text, "InfosList").get_ref<Json::array_t&>());
}

/// A stored list with the places of its IDs, so that a batch costs as much as the list and the batch
/// together, and not their product. The places are ordered by ID, since a hash of the IDs can be made to
/// put them all in one bucket.
class RecordList {
public:
    explicit RecordList(std::string_view text) : records_(ReadList(text)) {
        for (std::size_t place = 0; place < records_.size(); ++place)
            places_[IntegerField(records_[place], "ID")].push_back(place);
    }

    bool Holds(int id) const { return places_.contains(id); }

    void Put(int id, const Json& record) {
        std::vector<std::size_t>& places = places_[id];
        if (!places.empty()) {
            records_[places.front()] = record;
            return;
        }
        places.push_back(records_.size());
        records_.push_back(record);
    }

    // Only marked here, so that the places of the others hold until the text is made.
    void Remove(int id) {
        const auto found = places_.find(id);
        if (found == places_.end()) return;
        for (const std::size_t place : found->second) records_[place] = Json(Json::value_t::discarded);
        places_.erase(found);
    }

    std::string Text() && {
        std::erase_if(records_, [](const Json& record) { return record.is_discarded(); });
        Json list = Json::object();
        list["InfosList"] = std::move(records_);
        return list.dump();
    }

private:
    Json::array_t records_;
    std::map<int, std::vector<std::size_t>> places_;
};

std::vector<Json> ReadRecords(std::string_view text) {
    const Json texts = ParseList(text, "cardDataJsonInfos");
    if (texts.size() > kMaxBatchSize) throw BadRequest("batch too long");
    std::vector<Json> records;
    for (const Json& recordText : texts) {
        if (!recordText.is_string()) throw BadRequest("a batch holds texts");
        // Nested any deeper, it would make the stored list one that no later batch could read.
        records.push_back(
            ParseObject(recordText.get_ref<const std::string&>(), kMaxJsonDepth - kRecordDepthInList));
    }
    return records;
}

RecordBatch::Operation ReadOperation(const Json& code) {
    if (code == kAdd) return RecordBatch::Operation::kAdd;
    if (code == kReplace) return RecordBatch::Operation::kReplace;
    if (code == kRemove) return RecordBatch::Operation::kRemove;
    throw BadRequest("unknown operation code");
}

RecordBatch::Change MakeChange(RecordBatch::Operation operation, Json record) {
    const int id = IntegerField(record, "ID");
    return {operation, id, std::move(record)};
}

}  // namespace

RecordBatch ReadCardBatch(std::string_view cards, std::string_view codes) {
    std::vector<Json> records = ReadRecords(cards);
    const Json operations = ParseList(codes, "cardOperateIndex");
    if (operations.size() != records.size()) throw BadRequest("one operation code per card is needed");
    RecordBatch batch;
    for (std::size_t i = 0; i < records.size(); ++i)
        batch.changes.push_back(MakeChange(ReadOperation(operations[i]), std::move(records[i])));
    return batch;
}

RecordBatch ReadShopBatch(std::string_view offers) {
    RecordBatch batch;
    for (Json& offer : ReadRecords(offers))
        batch.changes.push_back(MakeChange(RecordBatch::Operation::kAdd, std::move(offer)));
    return batch;
}

std::string ApplyBatch(std::string_view list, const RecordBatch& batch) {
    RecordList stored(list);
    for (const auto& [operation, id, record] : batch.changes) {
        switch (operation) {
            case RecordBatch::Operation::kReplace:
                if (!stored.Holds(id)) throw BadRequest("the page does not hold the card to replace");
                [[fallthrough]];
            case RecordBatch::Operation::kAdd: stored.Put(id, record); break;
            case RecordBatch::Operation::kRemove: stored.Remove(id); break;
        }
    }
    return std::move(stored).Text();
}

}  // namespace quorix::server
