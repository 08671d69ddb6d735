#pragma once

#include <functional>
#include <list>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/files.h"

namespace quorix::content {

/// A fault in a part file. The message starts with the file and the line.
class PartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The parts of any number of files, by id. A part is a `<symbol>` directly below the file's root.
class PartLibrary {
public:
    void AddFolder(const Path& folder);
    /// `file` is only for error messages.
    void Add(std::string text, std::string file);

    bool Has(std::string_view id) const { return parts_.contains(id); }
    /// Throws for an unknown id.
    pugi::xml_node Get(std::string_view id) const;

    [[noreturn]] void Fail(pugi::xml_node element, std::string_view problem) const;

private:
    struct Source {
        std::string file;
        std::string text;
        pugi::xml_document document;

        [[noreturn]] void Fail(std::ptrdiff_t offset, std::string_view problem) const;
    };

    std::list<Source> sources_;
    std::map<std::string, pugi::xml_node, std::less<>> parts_;
};

}  // namespace quorix::content
