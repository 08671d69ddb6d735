#include "server/json_text.h"

#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "server/bad_request.h"

namespace quorix::server {
namespace {

/// Builds what the library's parser builds, in time of order n log n for a text of n bytes, whatever its
/// keys. The library's own builders are not: with a callback the end of each object scans the whole array
/// around it, and an ordered object scans all its keys for each key that it adds.
class Builder final : public Json::json_sax_t {
public:
    explicit Builder(std::size_t maxDepth) : maxDepth_(maxDepth) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& value) override { return Add(std::move(value)); }
    bool key(string_t& key) override {
        key_ = std::move(key);
        return true;
    }
    bool start_object(std::size_t) override { return Enter(Json::object()); }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(Json::array()); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

    Json& Result() { return root_; }

private:
    using Members = Json::object_t::Container;

    struct Open {
        Json* value;
        /// An object's members wait here until it closes. The object's own members have constant keys,
        /// so growing them copies every member, and all that each one holds, instead of moving it.
        std::vector<std::pair<std::string, Json>> members;
        /// Where each key stands among them; ordered, since a fixed hash lets chosen keys share a value.
        std::map<std::string, std::size_t, std::less<>> keys;
    };
    // The values of open containers are reached through `Open::value`, so moving an entry must move its
    // members rather than copy them.
    static_assert(std::is_nothrow_move_constructible_v<Open>);

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }

    Json& Place(Json value) {
        if (open_.empty()) return root_ = std::move(value);
        Open& parent = open_.back();
        if (parent.value->is_array())
            return parent.value->get_ref<Json::array_t&>().emplace_back(std::move(value));
        // As in the library, a repeated key keeps its place and takes the last value.
        const auto [known, isNew] = parent.keys.try_emplace(key_, parent.members.size());
        if (!isNew) return parent.members[known->second].second = std::move(value);
        return parent.members.emplace_back(std::move(key_), std::move(value)).second;
    }

    bool Enter(Json container) {
        if (open_.size() == maxDepth_) throw BadRequest("JSON nested too deeply");
        open_.push_back({&Place(std::move(container)), {}, {}});
        return true;
    }

    bool Leave() {
        Open& closing = open_.back();
        if (closing.value->is_object()) {
            auto& members = static_cast<Members&>(closing.value->get_ref<Json::object_t&>());
            members.reserve(closing.members.size());
            for (auto& [key, value] : closing.members) members.emplace_back(std::move(key), std::move(value));
        }
        open_.pop_back();
        return true;
    }

    const std::size_t maxDepth_;
    Json root_;
    std::vector<Open> open_;
    string_t key_;
};

}  // namespace

Json ParseObject(std::string_view text, std::size_t maxDepth) {
    Builder builder(maxDepth);
    if (!Json::sax_parse(text, &builder) || !builder.Result().is_object()) {
        throw BadRequest("not a JSON object");
    }
    return std::move(builder.Result());
}

Json ParseList(std::string_view text, const char* key) {
    Json object = ParseObject(text);
    Json& list = object[key];
    if (!list.is_array()) throw BadRequest(std::string("no list ") + key);
    return std::move(list);
}

int IntegerField(const Json& object, const char* key) {
    const auto field = object.find(key);
    if (field == object.end() || !field->is_number_integer() ||
        std::abs(field->get<double>()) > std::numeric_limits<int>::max()) {
        throw BadRequest(std::string("no integer ") + key);
    }
    return field->get<int>();
}

}  // namespace quorix::server
