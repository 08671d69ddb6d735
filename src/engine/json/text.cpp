#include "engine/json/text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorix::json {
namespace {

// A decimal that a float cannot hold is kept as a double, so that it stops nothing unless a float field reads
// it.
using Node =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, double>;

// Floats are printed as themselves: by way of a double, 0.1f would be 0.10000000149.
using FloatNode =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

/// Builds what the library's parser builds, except that a decimal that a float can hold is read from its text
/// straight to the float that a float field takes. By way of a double, a few would be one step off.
class NodeBuilder final : public nlohmann::json_sax<Node> {
public:
    explicit NodeBuilder(Node& root) : root_(root) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t& text) override {
        return Add(AsFloat(value, text));
    }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& value) override { return Add(std::move(value)); }
    bool key(string_t& name) override {
        key_ = std::move(name);
        return true;
    }
    bool start_object(std::size_t) override { return Enter(Node::object()); }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(Node::array()); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        throw error;
    }

private:
    static double AsFloat(double value, const std::string& text) {
        float single = 0;
        const char* const end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, single);
        if (error == std::errc() && stop == end) return single;
        // Too small for a float, or too large: the former is a zero.
        return std::abs(value) < 1 ? std::copysign(0.0, value) : value;
    }

    bool Add(Node value) {
        Place(std::move(value));
        return true;
    }

    /// An open container is the last element of its parent, and stays in place until it closes.
    Node& Place(Node value) {
        if (open_.empty()) return root_ = std::move(value);
        Node& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return parent.back();
        }
        return parent[key_] = std::move(value);
    }

    bool Enter(Node container) {
        open_.push_back(&Place(std::move(container)));
        return true;
    }

    bool Leave() {
        open_.pop_back();
        return true;
    }

    Node& root_;
    std::vector<Node*> open_;
    string_t key_;
};

/// One step on the way to a value: a member, or an array's element when `name` is empty.
struct Step {
    std::string_view name;
    std::size_t index = 0;
};

/// Reads a text again for the text of the decimal that its parse left at the end of `path`. That is the
/// last value that the text has there, since a later member of the same name replaces the earlier one,
/// with all that it holds.
class DecimalFinder final : public nlohmann::json_sax<Node> {
public:
    explicit DecimalFinder(std::vector<Step> path) : path_(std::move(path)) {}

    /// Nothing when the value is no decimal.
    const std::optional<std::string>& Found() const { return found_; }

    bool null() override { return Meet({}); }
    bool boolean(bool) override { return Meet({}); }
    bool number_integer(number_integer_t) override { return Meet({}); }
    bool number_unsigned(number_unsigned_t) override { return Meet({}); }
    bool number_float(number_float_t, const string_t& text) override { return Meet(text); }
    bool string(string_t&) override { return Meet({}); }
    bool binary(binary_t&) override { return Meet({}); }
    bool key(string_t& name) override {
        open_.back().key = std::move(name);
        return true;
    }
    bool start_object(std::size_t) override { return Enter(false); }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(true); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    struct Container {
        bool isArray = false;
        std::size_t elements = 0;
        string_t key;
    };

    /// For a value that begins: whether it stands at a place on the path, its end included. Each step is
    /// compared once, so the search is linear in the text.
    bool Begins() {
        const std::size_t depth = open_.size();
        if (depth == 0) return true;
        Container& parent = open_.back();
        const std::size_t index = parent.elements++;
        if (onPath_ != depth || depth > path_.size()) return false;
        const Step& step = path_[depth - 1];
        return parent.isArray ? step.name.empty() && step.index == index
                              : !step.name.empty() && step.name == parent.key;
    }

    bool Meet(std::optional<std::string_view> decimal) {
        if (Begins() && open_.size() == path_.size()) found_ = decimal;
        return true;
    }

    bool Enter(bool isArray) {
        const bool onPath = Begins();
        if (onPath && open_.size() == path_.size()) found_.reset();
        open_.push_back({isArray});
        if (onPath) onPath_ = open_.size();
        return true;
    }

    bool Leave() {
        if (onPath_ == open_.size()) --onPath_;
        open_.pop_back();
        return true;
    }

    std::vector<Step> path_;
    std::vector<Container> open_;
    /// How many of the open containers, counted from the outermost, stand on the path.
    std::size_t onPath_ = 0;
    std::optional<std::string> found_;
};

const Node& NodeAt(const void* node) {
    return *static_cast<const Node*>(node);
}

// A kept object is read a second time, with its members in their order and its decimals as doubles, so that
// writing it back gives the members and values that were stored.
using StoredNode = nlohmann::ordered_json;

const StoredNode& StoredNodeAt(const std::shared_ptr<const void>& node) {
    return *static_cast<const StoredNode*>(node.get());
}

template <class Integer>
bool Holds(const Node& node) {
    if (node.is_number_unsigned()) return std::in_range<Integer>(node.get<std::uint64_t>());
    return node.is_number_integer() && std::in_range<Integer>(node.get<std::int64_t>());
}

}  // namespace

void Writer::Key(std::string_view name) {
    Append("\"");
    text_.append(name).append("\":");
    afterValue_ = false;
}

void Writer::Write(bool value) {
    Append(value ? "true" : "false");
}

void Writer::Write(std::int32_t value) {
    Append(std::to_string(value));
}

void Writer::Write(std::int64_t value) {
    Append(std::to_string(value));
}

void Writer::Write(float value) {
    Append(FloatNode(value).dump());
}

void Writer::Write(const std::string& value) {
    Append(Node(value).dump(-1, ' ', false, Node::error_handler_t::replace));
}

void Writer::Write(const StoredObject& value) {
    Append(StoredNodeAt(value.node_).dump(-1, ' ', false, StoredNode::error_handler_t::replace));
}

void Writer::Open(char bracket) {
    Append({&bracket, 1});
    afterValue_ = false;
}

void Writer::Close(char bracket) {
    text_ += bracket;
    afterValue_ = true;
}

void Writer::Append(std::string_view value) {
    if (afterValue_) text_ += ',';
    text_ += value;
    afterValue_ = true;
}

bool Value::IsNull() const {
    return NodeAt(node_).is_null();
}

std::optional<Value> Value::Member(std::string_view name) const {
    const Node& node = NodeAt(node_);
    if (!node.is_object()) FailExpecting("an object");
    const auto member = node.find(name);
    if (member == node.end()) return std::nullopt;
    return Value(&*member, text_, this, name);
}

std::size_t Value::ArraySize() const {
    if (!NodeAt(node_).is_array()) FailExpecting("an array");
    return NodeAt(node_).size();
}

Value Value::Element(std::size_t index) const {
    return Value(&NodeAt(node_).at(index), text_, this, {}, index);
}

void Value::Read(bool& out) const {
    if (!NodeAt(node_).is_boolean()) FailExpecting("true or false");
    NodeAt(node_).get_to(out);
}

void Value::Read(std::int32_t& out) const {
    if (!Holds<std::int32_t>(NodeAt(node_))) FailExpecting("a 32-bit integer");
    NodeAt(node_).get_to(out);
}

void Value::Read(std::int64_t& out) const {
    if (!Holds<std::int64_t>(NodeAt(node_))) FailExpecting("a 64-bit integer");
    NodeAt(node_).get_to(out);
}

void Value::Read(float& out) const {
    const Node& node = NodeAt(node_);
    if (!node.is_number()) FailExpecting("a number");
    // Straight to the float: by way of a double, a large integer could be rounded twice.
    if (node.is_number_unsigned()) {
        out = static_cast<float>(node.get<std::uint64_t>());
        return;
    }
    if (node.is_number_integer()) {
        out = static_cast<float>(node.get<std::int64_t>());
        return;
    }
    const double value = node.get<double>();
    if (!(std::abs(value) <= std::numeric_limits<float>::max())) {
        FailExpecting("a number that a 32-bit float can hold");
    }
    out = static_cast<float>(value);
}

void Value::Read(std::string& out) const {
    if (!NodeAt(node_).is_string()) FailExpecting("a string");
    NodeAt(node_).get_to(out);
}

void Value::FailExpecting(std::string_view expected) const {
    const Node& node = NodeAt(node_);
    const std::string found = node.is_number() ? NumberText() : node.type_name();
    throw Error(Path() + ": expected " + std::string(expected) + ", found " + found);
}

std::string Value::NumberText() const {
    const Node& node = NodeAt(node_);
    // A decimal holds what it was read as, perhaps rounded to a float; an integer is written as it was read.
    if (!node.is_number_float()) return node.dump();
    std::vector<Step> path;
    for (const Value* step = this; step->parent_; step = step->parent_)
        path.push_back({step->name_, step->index_});
    std::ranges::reverse(path);
    DecimalFinder finder(std::move(path));
    Node::sax_parse(text_, &finder);
    return finder.Found().value_or(node.dump());
}

std::string Value::Path() const {
    if (!parent_) return std::string(name_);
    if (name_.empty()) return parent_->Path() + "[" + std::to_string(index_) + "]";
    return parent_->Path() + "." + std::string(name_);
}

Document::Document(std::string_view text, std::string_view recordName)
    : text_(text), recordName_(recordName) {
    try {
        auto root = std::make_shared<Node>();
        NodeBuilder builder(*root);
        Node::sax_parse(text, &builder);
        root_ = std::move(root);
    } catch (const Node::exception& error) {
        throw Error(std::string(recordName) + ": not valid JSON: " + error.what());
    }
}

std::vector<StoredObject> StoredObject::ElementsOf(std::string_view text, std::string_view listName) {
    StoredNode root;
    try {
        root = StoredNode::parse(text);
    } catch (const StoredNode::exception& error) {
        throw Error(std::string(listName) + ": not valid JSON: " + error.what());
    }
    const auto list = root.is_object() ? root.find(listName) : root.end();
    if (list == root.end() || !list->is_array()) throw Error(std::string(listName) + ": expected an array");

    std::vector<StoredObject> elements;
    elements.reserve(list->size());
    for (StoredNode& element : *list) {
        elements.push_back(StoredObject(std::make_shared<const StoredNode>(std::move(element))));
    }
    return elements;
}

StoredObject StoredObject::With(std::string_view name, const std::string& value) const {
    const StoredNode& node = StoredNodeAt(node_);
    if (!node.is_object()) return *this;
    const auto member = node.find(name);
    if (member == node.end() || *member == value) return *this;
    auto changed = std::make_shared<StoredNode>(node);
    (*changed)[std::string(name)] = value;
    return StoredObject(std::move(changed));
}

}  // namespace quorix::json
