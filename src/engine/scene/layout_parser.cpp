/*
 * Reads the XML of a layout into a tree of LayoutNode, filling in parameters and counters as it
 * goes. A Parser handles one file with one set of variables: an include runs a new Parser on the
 * other file, and a repeat runs a copy of the current one with its counter set. Attributes leave
 * their list once they are understood, so what remains is a component's fields, an include's
 * parameters or a mistake. Errors travel as FieldError up to AtElement, which adds the place in
 * the file.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/core/text.h"
#include "engine/scene/fields.h"
#include "engine/scene/layout_source.h"

namespace quorix {
namespace {

// Counts nested includes below the first file, which has depth 0. Reaching the limit is taken as a
// sign of a cycle, so a longer chain without one is refused too.
constexpr int kDeepestInclude = 32;

using Attributes = std::vector<LayoutAttribute>;

template <class T>
T Take(Attributes& attributes, std::string_view name, T value) {
    // An absent attribute leaves `value` at the default that was passed in.
    if (const auto text = TakeAttribute(attributes, name)) ParseField(*text, FieldContext{}, value);
    return value;
}

void ExpectNoMore(const Attributes& attributes) {
    if (!attributes.empty())
        throw FieldError(fmt::format("unknown attribute \"{}\"", attributes.front().name));
}

/// Reads the elements of one file with one set of values for its parameters and repeat counters.
class Parser {
public:
    /// `arguments` are the values that an including file gives to this file's parameters.
    Parser(const LayoutSource& source, const Attributes& arguments, int depth)
        : source_(source), depth_(depth) {
        // The Param elements declare the names and their defaults, so they must be read before the
        // arguments, which may only replace declared ones. An error thrown here is reported at the
        // Include element of the including file, because this parser has not entered its own
        // AtElement yet.
        for (const pugi::xml_node declaration : source.Root().children("Param")) {
            for (const pugi::xml_attribute& parameter : declaration.attributes()) {
                variables_[parameter.name()] = parameter.value();
            }
        }
        for (const auto& [name, value] : arguments) {
            if (!variables_.contains(name)) throw FieldError(fmt::format("unknown parameter \"{}\"", name));
            variables_[name] = value;
        }
    }

    LayoutNode ParseRoot() const {
        LayoutNode holder;
        AtElement(source_.Root(), [&] { holder = ParseObject(source_.Root()); });
        return holder;
    }

private:
    // ParseContent wraps each child in a call of its own, so a FieldError is caught at the
    // innermost element around it.
    template <class Work>
    void AtElement(pugi::xml_node element, Work work) const {
        try {
            work();
        } catch (const FieldError& error) {
            source_.Fail(element, fmt::format("{}: {}", element.name(), error.what()));
        }
    }

    Attributes ReadAttributes(pugi::xml_node element) const {
        Attributes attributes;
        for (const pugi::xml_attribute& attribute : element.attributes()) {
            std::string value = attribute.value();
            // With i = 3, "row{i}" becomes "row3"; braces around an unknown name stay as they are.
            // Variables are applied in the order of their names, each to the result of the one
            // before, so a replacement may itself contain a variable that sorts later.
            for (const auto& [name, replacement] : variables_) {
                if (value.find('{') != value.npos) value = ReplaceAll(value, "{" + name + "}", replacement);
            }
            attributes.push_back({attribute.name(), std::move(value)});
        }
        return attributes;
    }

    LayoutNode ParseObject(pugi::xml_node element) const {
        const std::string_view kind = element.name();
        Attributes attributes = ReadAttributes(element);
        LayoutNode node;
        if (kind == "Include") {
            node = ParseInclude(std::move(attributes));
        } else {
            // The theme gets the full list, before the object's attributes are taken out of it.
            ApplyTheme(attributes);
            TakeObjectAttributes(attributes, node);
            if (kind == "Object" || kind == "Scene") {
                ExpectNoMore(attributes);
            } else {
                // Any other element name is short for an object with that component, which comes
                // before the components added by the element's content.
                node.components.push_back(ParseComponent(element, std::move(attributes)));
            }
        }
        ParseContent(element, node);
        return node;
    }

    LayoutNode ParseInclude(Attributes attributes) const {
        const std::string path = Take<std::string>(attributes, "layout", "");
        const LayoutSource* included = LayoutSource::Load(path);
        if (!included) throw FieldError(fmt::format("there is no layout \"{}\"", path));
        if (depth_ == kDeepestInclude) throw FieldError(fmt::format("\"{}\" includes itself", path));

        // What is left once the object's own attributes are gone are the parameters.
        Attributes arguments = attributes;
        LayoutNode unused;
        TakeObjectAttributes(arguments, unused);
        LayoutNode node = Parser(*included, arguments, depth_ + 1).ParseRoot();
        // Applied after the included root was read, so values written on the Include win over the
        // file's own. The parameters still in this list need no check, as the inner parser has
        // already refused unknown ones.
        TakeObjectAttributes(attributes, node);
        return node;
    }

    LayoutComponent ParseComponent(pugi::xml_node element, Attributes attributes) const {
        const auto factory = ComponentRegistry::Find(element.name());
        if (!factory) throw FieldError("there is no such component");
        // Taken first, because everything left over becomes a field. Field names and values stay
        // plain text here and are checked only when LayoutBuilder binds them.
        const bool enabled = Take(attributes, "enabled", true);
        return {fmt::format("{}: {}", source_.Where(element), element.name()), factory, enabled,
                std::move(attributes)};
    }

    void ParseContent(pugi::xml_node parent, LayoutNode& node) const {
        for (const pugi::xml_node element : parent.children()) {
            AtElement(element, [&] { ParseElement(element, node); });
        }
    }

    void ParseElement(pugi::xml_node element, LayoutNode& node) const {
        const std::string_view kind = element.name();
        if (element.type() != pugi::node_element) throw FieldError("stray text");
        if (kind == "Param") return;
        if (kind == "Repeat") return ParseRepeat(element, node);
        if (kind == "Inside") return ParseInside(element, node);
        // The name decides between child and component: with a name, a Label element becomes a
        // child object carrying a Label; without one, it adds a Label to the current node. An
        // Include becomes a child either way.
        if (kind == "Include" || element.attribute("name"))
            return node.children.push_back(ParseObject(element));
        if (element.first_child()) throw FieldError("only an object with a name can have content");
        Attributes attributes = ReadAttributes(element);
        ApplyTheme(attributes);
        node.components.push_back(ParseComponent(element, std::move(attributes)));
    }

    void ParseInside(pugi::xml_node element, LayoutNode& node) const {
        Attributes attributes = ReadAttributes(element);
        const std::string path = Take<std::string>(attributes, "path", "");
        LayoutNode* target = &node;
        // Searches only the children read so far, so an Inside has to come after the objects it
        // reaches into. Within an Include it can reach the included objects, since those are in
        // the node before its content is read.
        for (const std::string_view name : Split(path, '/')) {
            const auto child = std::ranges::find(target->children, name, &LayoutNode::name);
            if (child == target->children.end())
                throw FieldError(fmt::format("there is no object \"{}\"", path));
            target = &*child;
        }
        // Attributes other than `path` change the object that was found, and the content is then
        // added to it.
        TakeObjectAttributes(attributes, *target);
        ExpectNoMore(attributes);
        ParseContent(element, *target);
    }

    void ParseRepeat(pugi::xml_node element, LayoutNode& node) const {
        Attributes attributes = ReadAttributes(element);
        auto values = Take<std::vector<std::string>>(attributes, "values", {});
        const int from = Take(attributes, "from", 1);
        // Counted numbers follow the listed values: from 5 with count 3 appends 5, 6 and 7. A
        // count of zero or less appends nothing.
        for (int i = 0, count = Take(attributes, "count", 0); i < count; ++i) {
            values.push_back(std::to_string(from + i));
        }
        const std::string variable = Take<std::string>(attributes, "var", "i");
        const Vec2 step = Take(attributes, "step", Vec2{0});
        const int columns = Take(attributes, "columns", 0);
        ExpectNoMore(attributes);

        // Setting the counter on a copy leaves this parser's variables untouched. A repeat within
        // this one copies the copy and so sees the outer counter as well.
        Parser inner = *this;
        for (int i = 0; i < static_cast<int>(values.size()); ++i) {
            inner.variables_[variable] = values[static_cast<size_t>(i)];
            // An index rather than a pointer, because adding children may reallocate the list.
            // Only children added in this round are shifted.
            const size_t firstNew = node.children.size();
            inner.ParseContent(element, node);
            // With step 100, 40 and 3 columns, i = 4 lies in column 1 of row 1 and shifts by 100,
            // 40; y is subtracted below, so rows run downwards. Without columns both axes advance
            // each round, and i = 4 shifts by 400, 160.
            const Vec2 shift = step * (columns > 0 ? Vec2(i % columns, i / columns) : Vec2(i, i));
            for (LayoutNode& copy : std::span(node.children).subspan(firstNew)) {
                copy.position += Vec3{shift.x, -shift.y, 0};
            }
        }
    }

    // Held by reference, so the source has to outlive the parser and the copies made for repeats.
    const LayoutSource& source_;
    int depth_;
    // Parameters and counters share these names, so a counter hides a parameter of the same name
    // within its repeat.
    std::map<std::string, std::string> variables_;
};

}  // namespace

LayoutNode ParseLayout(const LayoutSource& source) {
    // The outermost file gets no arguments, so its parameters keep their declared defaults.
    return Parser(source, {}, 0).ParseRoot();
}

}  // namespace quorix
