#include "server/record_batches.h"

#include <algorithm>
#include <vector>

#include "server/bad_request.h"
#include "server/json_text.h"

namespace quorix::server {
namespace {

constexpr char kAdd[] = "1";
constexpr char kReplace[] = "2";
constexpr char kRemove[] = "3";
constexpr std::size_t kMaxBatchSize = 1000;

/// A stored list of records that are told apart by their ID.
class RecordList {
public:
    explicit RecordList(std::string_view text)
        : records_(text.empty() ? Json::array() : ParseList(text, "InfosList")) {}

    bool Holds(const Json& record) { return Find(record) != records_.end(); }

    void Put(const Json& record) {
        if (const auto stored = Find(record); stored != records_.end()) {
            *stored = record;
        } else {
            records_.push_back(record);
        }
    }

    void Remove(const Json& record) {
        while (Holds(record)) records_.erase(Find(record));
    }

    std::string Text() const { return Json{{"InfosList", records_}}.dump(); }

private:
    Json::iterator Find(const Json& record) {
        const int id = IntegerField(record, "ID");
        return std::find_if(records_.begin(), records_.end(),
                            [id](const Json& stored) { return IntegerField(stored, "ID") == id; });
    }

    Json records_;
};

std::vector<Json> ParseBatch(std::string_view text) {
    const Json texts = ParseList(text, "cardDataJsonInfos");
    if (texts.size() > kMaxBatchSize) throw BadRequest("batch too long");
    std::vector<Json> records;
    for (const Json& recordText : texts) {
        if (!recordText.is_string()) throw BadRequest("a batch holds texts");
        records.push_back(ParseObject(recordText.get_ref<const std::string&>()));
    }
    return records;
}

}  // namespace

std::string ApplyCardBatch(std::string_view page, std::string_view cards, std::string_view codes) {
    const std::vector<Json> batch = ParseBatch(cards);
    const Json operations = ParseList(codes, "cardOperateIndex");
    if (operations.size() != batch.size()) throw BadRequest("one operation code per card is needed");

    RecordList stored(page);
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const Json& card = batch[i];
        if (operations[i] == kAdd) {
            stored.Put(card);
        } else if (operations[i] == kReplace) {
            if (!stored.Holds(card)) throw BadRequest("the page does not hold the card to replace");
            stored.Put(card);
        } else if (operations[i] == kRemove) {
            stored.Remove(card);
        } else {
            throw BadRequest("unknown operation code");
        }
    }
    return stored.Text();
}

std::string ApplyShopBatch(std::string_view shop, std::string_view offers) {
    RecordList stored(shop);
    for (const Json& offer : ParseBatch(offers)) stored.Put(offer);
    return stored.Text();
}

}  // namespace quorix::server
