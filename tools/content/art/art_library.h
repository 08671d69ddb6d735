#pragma once

#include <deque>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/palette.h"
#include "common/files.h"

namespace quorix::content {

/// The values of the `$name` placeholders in a drawing's attributes.
using Variables = std::map<std::string, std::string>;

/// `text` with its placeholders filled in; throws when one has no value.
std::string Substitute(std::string_view text, const Variables& variables);

/// A `<symbol>` with one choice of values for its placeholders.
struct Drawing {
    std::string name;
    pugi::xml_node symbol;
    Variables variables;
};

/// A fault in a source, whose message starts with the file and the line.
struct ArtError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// All art sources together: their tones, parts and symbols share one set of names. See docs/art.md.
class ArtLibrary {
public:
    void AddFolder(const Path& folder);
    void AddSource(std::string file_name, std::string text);

    const Palette& Colours() const { return palette_; }

    /// The part or symbol with this id; throws when there is none.
    pugi::xml_node Find(const std::string& id) const;

    /// Every symbol whose id is a resource path, once for each value of its `each` list.
    const std::vector<Drawing>& Sprites() const { return sprites_; }

    /// Runs `work`, turning what it throws into an ArtError that points at `node`.
    template <typename Work>
    auto At(pugi::xml_node node, Work&& work) const {
        try {
            return work();
        } catch (const ArtError&) {
            throw;
        } catch (const std::exception& error) {
            throw ArtError(Locate(node) + ": " + error.what());
        }
    }

private:
    struct Source {
        std::string file_name;
        std::string text;
        pugi::xml_document document;

        std::string Locate(std::ptrdiff_t offset) const;
    };

    void AddDefinition(pugi::xml_node node);
    void AddSprites(pugi::xml_node symbol);
    void Register(const std::string& id, pugi::xml_node node);
    std::string Locate(pugi::xml_node node) const;

    std::deque<Source> sources_;
    Palette palette_;
    std::map<std::string, pugi::xml_node> definitions_;
    std::vector<Drawing> sprites_;
};

}  // namespace quorix::content
