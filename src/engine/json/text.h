#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// JSON text on the level of single values. Records are read and written through engine/json/json.h.
namespace quorix::json {

/// A malformed or wrongly typed text. The message names the record and the field.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class StoredObject;

/// Builds compact text, and places the commas.
class Writer {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view name);

    void Write(bool value);
    void Write(std::int32_t value);
    void Write(std::int64_t value);
    /// With the fewest digits that read back as the same number.
    void Write(float value);
    /// Bytes that are not UTF-8 become U+FFFD, so that the text can always be read back.
    void Write(const std::string& value);
    void Write(const StoredObject& value);

    std::string Take() { return std::move(text_); }

private:
    void Open(char bracket);
    void Close(char bracket);
    void Append(std::string_view value);

    std::string text_;
    bool afterValue_ = false;
};

/// A place in a parsed text. It must not outlive the value it was taken from.
class Value {
public:
    bool IsNull() const;
    /// The member of an object, if it has one of that name.
    std::optional<Value> Member(std::string_view name) const;
    std::size_t ArraySize() const;
    Value Element(std::size_t index) const;

    void Read(bool& out) const;
    void Read(std::int32_t& out) const;
    void Read(std::int64_t& out) const;
    void Read(float& out) const;
    void Read(std::string& out) const;

    [[noreturn]] void FailExpecting(std::string_view expected) const;

private:
    friend class Document;
    Value(const void* node, std::string_view text, const Value* parent, std::string_view name,
          std::size_t index = 0)
        : node_(node), text_(text), parent_(parent), name_(name), index_(index) {}
    std::string Path() const;
    /// The number as it stands in the text.
    std::string NumberText() const;

    const void* node_;       // untyped, to keep the parser's large header out of this one
    std::string_view text_;  // the whole text that was parsed
    const Value* parent_;
    std::string_view name_;  // empty for an array's element
    std::size_t index_;
};

/// A parsed text. The text must outlive the document, which reads it again for the message of an error.
/// `recordName` starts the path in every error.
class Document {
public:
    Document(std::string_view text, std::string_view recordName);
    Value Root() const { return Value(root_.get(), text_, nullptr, recordName_); }

private:
    std::shared_ptr<const void> root_;
    std::string_view text_;
    std::string_view recordName_;
};

/// One element of a stored list as it was read, so that a record that this build cannot use is written back
/// unchanged: members keep their order and their values, and those that no record names are kept too.
/// Copies share what they hold.
class StoredObject {
public:
    /// The elements of the list `listName` in the object that `text` holds, in order. Throws json::Error for
    /// a text that is not such an object.
    static std::vector<StoredObject> ElementsOf(std::string_view text, std::string_view listName);

    /// The same, except that the member `name` holds `value` if the object has that member; none is added.
    StoredObject With(std::string_view name, const std::string& value) const;

private:
    friend class Writer;
    explicit StoredObject(std::shared_ptr<const void> node) : node_(std::move(node)) {}

    std::shared_ptr<const void> node_;
};

}  // namespace quorix::json
