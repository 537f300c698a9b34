/*
 * Parses a scene's JSON into a flat list of node plans and a map of named stretches of time.
 * readTree() walks the tree depth first and stores a node before it visits the children, which
 * gives the list its order and lets a child refer to its parent by index. Only the plan is made
 * here; no live node is touched.
 */
#include "layout/ScenePlan.h"

#include "io/JsonField.h"

namespace engine {
namespace {

// Trees are drawn and destroyed by recursion, so a file may not make them as deep as it likes.
constexpr int kDeepestNesting = 64;
constexpr float kLargestFontSize = 1000;

// The outline fields are read only if there is an outline; otherwise the defaults of TextStyle
// stand. An outline exactly as wide as the font size is still accepted.
TextStyle readStyle(const JsonField& field, Size box) {
    TextStyle style{.box = box};
    style.fontSize = field["fontSize"].number(style.fontSize);
    style.ink = field["colour"].colour(style.ink);
    style.align = enumerator<TextStyle::Align>(field["align"].text("centre"), {"left", "centre", "right"});
    if (const JsonField outline = field["outline"]; outline.exists()) {
        style.outline = outline["colour"].colour();
        style.outlineWidth = outline["width"].number();
    }
    if (style.fontSize <= 0 || style.fontSize > kLargestFontSize) field["fontSize"].reject("a size of type");
    if (style.outlineWidth < 0 || style.outlineWidth > style.fontSize) field["outline"].reject("thinner than the type");
    return style;
}

// The type names are matched to NodePlan::Type by position, so both lists must keep the same order
// when a type is added.
NodePlan readNode(const JsonField& field, std::size_t parent) {
    NodePlan node{
        .type = enumerator<NodePlan::Type>(field["type"].text("node"),
                                           {"node", "sprite", "label", "bitmapLabel", "bar", "panel", "particles"}),
        .parent = parent,
        .name = field["name"].text(""),
        .tag = field["tag"].whole(kNoTag),
        .z = field["z"].whole(0),
        .pose = Pose::read(field),
        .anchor = field["anchor"].point(Vec2{}),
        .file = field["file"].text(""),
        .text = field["text"].text(""),
        .textId = field["textId"].text(""),
        .percent = field["percent"].number(100),
        .tracks = Track::readAll(field["tracks"])};
    // The size stays unset when the file gives none, which differs from a size of zero: build()
    // then leaves the node's own size alone.
    if (field["size"].exists()) {
        const Vec2 size = field["size"].point();
        node.size = Size{size.x, size.y};
    }
    if (node.type == NodePlan::Type::Label) {
        node.style = readStyle(field, node.size.value_or(Size{}));
        // A label's size and colour are its style's business.
        node.size.reset();
        // Pose::read and readStyle both read the "colour" field. The ink keeps it, and white here
        // stops it from being applied a second time through the pose.
        node.pose.colour = kWhite;
    }
    return node;
}

void readTree(const JsonField& field, std::size_t parent, int depth, std::vector<NodePlan>& nodes) {
    if (depth > kDeepestNesting) throw FormatError("the nodes are nested too deeply");
    // An index stays valid while the list grows, as a reference would not. A root with children A
    // and C, where A has a child B, is stored as root, A, B, C with the parents 0, 0, 1, 0.
    const std::size_t place = nodes.size();
    nodes.push_back(readNode(field, parent));
    for (const JsonField& child : field["children"].items()) readTree(child, place, depth + 1, nodes);
}

}  // namespace

ScenePlan ScenePlan::parse(std::string_view content) {
    return readJson(content, [](const JsonField& top) {
        // Clears the default single node; otherwise the root of the file would land at index 1 and
        // the parent indexes would be off.
        ScenePlan scene{.nodes = {}};
        readTree(top["root"], 0, 0, scene.nodes);
        // Without a length the whole timeline is a stretch of 0 seconds, which timeline() plays
        // once even when asked to loop.
        scene.animations[""] = {0, top["length"].number(0)};
        for (const JsonField& animation : top["animations"].members()) {
            const Vec2 times = animation.point();
            scene.animations[animation.getName()] = {times.x, times.y};
        }
        return scene;
    });
}

}  // namespace engine
