/*
 * Turns an element's placement attributes into anchors, pivot, position, size, scale and rotation
 * on its node, and removes each one it reads from the list. The shorthands `inset` and `at` come
 * last and overwrite the anchors, position and size set by the plain attributes. They place the
 * rectangle through its pivot, so the pivot has to be read before them.
 */
#include <map>

#include "engine/scene/fields.h"
#include "engine/scene/layout_source.h"

namespace quorix {
namespace {

template <class T>
T Parsed(std::string_view text, T value = {}) {
    ParseField(text, FieldContext{}, value);
    return value;
}

void SetAnchors(LayoutNode& node, const std::string& text) {
    static const std::map<std::string, Vec4> kPresets{
        {"center", {.5, .5, .5, .5}},    {"top", {.5, 1, .5, 1}},          {"bottom", {.5, 0, .5, 0}},
        {"left", {0, .5, 0, .5}},        {"right", {1, .5, 1, .5}},        {"top-left", {0, 1, 0, 1}},
        {"top-right", {1, 1, 1, 1}},     {"bottom-left", {0, 0, 0, 0}},    {"bottom-right", {1, 0, 1, 0}},
        {"stretch", {0, 0, 1, 1}},       {"stretch-x", {0, .5, 1, .5}},    {"stretch-y", {.5, 0, .5, 1}},
        {"stretch-top", {0, 1, 1, 1}},   {"stretch-bottom", {0, 0, 1, 0}}, {"stretch-left", {0, 0, 0, 1}},
        {"stretch-right", {1, 0, 1, 1}},
    };
    const auto preset = kPresets.find(text);
    // Text that names no preset is parsed as four numbers in the order of the table: min x, min y,
    // max x, max y.
    const Vec4 anchors = preset == kPresets.end() ? Parsed<Vec4>(text) : preset->second;
    node.anchorMin = {anchors.x, anchors.y};
    node.anchorMax = {anchors.z, anchors.w};
}

/// Places the rectangle by the offsets of its bottom-left and top-right corners from the anchors.
void SetCorners(LayoutNode& node, Vec2 min, Vec2 max) {
    node.sizeDelta = max - min;
    // The position is that of the pivot: with pivot .5,.5 the corners (10,40) and (-30,-20) give
    // size (-40,-60) and position (-10,10).
    node.position = {min + node.sizeDelta * node.pivot, 0};
}

}  // namespace

void TakeObjectAttributes(std::vector<LayoutAttribute>& attributes, LayoutNode& node) {
    const auto take = [&](std::string_view name) { return TakeAttribute(attributes, name); };
    if (const auto text = take("name")) node.name = *text;
    if (const auto text = take("tag")) node.tag = *text;
    if (const auto text = take("layer")) node.layer = Parsed<int>(*text);
    if (const auto text = take("active")) node.active = Parsed<bool>(*text);
    if (const auto text = take("pivot")) node.pivot = Parsed<Vec2>(*text);
    if (const auto text = take("anchor")) SetAnchors(node, *text);
    if (const auto text = take("pos")) node.position = Parsed<Vec3>(*text);
    if (const auto text = take("size")) node.sizeDelta = Parsed<Vec2>(*text);
    if (const auto text = take("scale")) node.scale = Parsed(*text, Vec3{1});
    if (const auto text = take("rotation")) {
        // A single number turns about z alone; a comma means three angles.
        const bool flat = text->find(',') == text->npos;
        node.rotation = FromEuler(flat ? Vec3{0, 0, Parsed<float>(*text)} : Parsed<Vec3>(*text));
    }
    if (const auto text = take("inset")) {
        const Vec4 margin = Parsed<Vec4>(*text);
        SetAnchors(node, "stretch");
        // Margins come as left, top, right, bottom. The right and top ones are negated because
        // offsets grow to the right and up.
        SetCorners(node, {margin[0], margin[3]}, {-margin[2], -margin[1]});
    }
    if (const auto text = take("at")) {
        const Vec4 box = Parsed<Vec4>(*text);
        SetAnchors(node, "top-left");
        // The box is x, y, width, height, with y counted down from the top: 10,20,100,50 gives the
        // corners (10,-70) and (110,-20).
        SetCorners(node, {box[0], -box[1] - box[3]}, {box[0] + box[2], -box[1]});
    }
}

}  // namespace quorix
