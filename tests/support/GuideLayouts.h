#pragma once
// Layout sources of the guide's windows, made from their binding tables: the
// task overlays (every bound node under its kind's class, each step layer
// with its "<layer>01" sequence), the first-login cover with its two
// sequences, the popup and the small guide panel. Tests write them as
// fixtures; the stand-in package holds the same sources.
#include <sstream>
#include <string>

#include "manager/ui/Guide/GuideOverlayTable.h"

namespace testsupport {

namespace guidelayout {

inline std::string indent(int depth) {
    return std::string(static_cast<std::size_t>(depth) * 2, ' ');
}

inline void button(std::ostringstream& out, int depth, const std::string& name, const std::string& selector,
                   float x, float y, const std::string& title, int events = 32,
                   const char* kind = "CCControlButton") {
    const std::string in = indent(depth + 1);
    out << indent(depth) << "node " << kind << " root " << name << "\n"
        << in << "blockControl ccControl \"" << selector << "\" root " << events
        << "\n"
        // Placed by its lower-left corner, as the gray highlight frames it; (x, y) is its middle.
        << in << "point anchorPoint 0 0\n"
        << in << "position position " << x - 80 << " " << y - 28 << "\n"
        << in << "spriteFrame backgroundSpriteFrame|1 \"\" \"standin/ui/button.png\"\n"
        << in << "string title|1 \"" << title << "\"\n"
        << in << "fontTTF titleTTF|1 \"font.ttf\"\n"
        << in << "floatScale titleTTFSize|1 22\n"
        << in << "size preferedSize 160 56\n";
}

inline void label(std::ostringstream& out, int depth, const std::string& kind, const std::string& name,
                  float x, float y, const std::string& text) {
    const std::string in = indent(depth + 1);
    out << indent(depth) << "node " << kind << " root " << name << "\n"
        << in << "position position " << x << " " << y << "\n"
        << in << "colour3 color 255 240 200\n"
        << in << "text string \"" << text << "\"\n"
        << in << "fontTTF fontName \"font.ttf\"\n"
        << in << "floatScale fontSize 20\n";
}

inline void sprite(std::ostringstream& out, int depth, const std::string& name, float x, float y,
                   const std::string& picture) {
    const std::string in = indent(depth + 1);
    out << indent(depth) << "node CCSprite root " << name << "\n"
        << in << "position position " << x << " " << y << "\n"
        << in << "spriteFrame displayFrame \"\" \"" << picture << "\"\n";
}

// A nine-slice background (a small picture: its corners fit any text box);
// without a name it binds nothing.
inline void textBack(std::ostringstream& out, int depth, const std::string& name, float x, float y,
                     float width = 360, float height = 80) {
    const std::string in = indent(depth + 1);
    out << indent(depth) << "node CCScale9Sprite" << (name.empty() ? "" : " root " + name) << "\n"
        << in << "position position " << x << " " << y << "\n"
        << in << "spriteFrame spriteFrame \"\" \"standin/ui/panel9_dark.png\"\n"
        << in << "size preferedSize " << width << " " << height << "\n";
}

// The selector the overlay's layout gives the button node.
inline std::string selectorOf(const GuideOverlayClass& row, const std::string& node) {
    for (const GuideOverlayButton& b : row.buttons)
        if (b.node == node)
            return b.selector;
    return "onClick" + node + ":";
}

inline void overlayNode(std::ostringstream& out, int depth, const GuideOverlayClass& row,
                        const GuideOverlayNode& node, int index) {
    // Parts of a step stand around the screen's middle, one row each.
    const float y = 200 + static_cast<float>(index % 6) * 60;
    switch (node.kind) {
    case GuideNodeKind::Button:
        button(out, depth, node.name, selectorOf(row, node.name), 640, 200, "Next");
        break;
    case GuideNodeKind::Sprite:
        sprite(out, depth, node.name, 640, y, "standin/ui/badge.png");
        break;
    case GuideNodeKind::TextBack:
        textBack(out, depth, node.name, 640, 420);
        break;
    case GuideNodeKind::Text:
        label(out, depth, "CCLabelTTF", node.name, 640, 420, "Follow the guide");
        break;
    case GuideNodeKind::LinkText:
        label(out, depth, "CustomLabelTTFLink", node.name, 640, 420, "Follow the guide");
        break;
    case GuideNodeKind::Step:
    case GuideNodeKind::Content:
        break;
    }
}

} // namespace guidelayout

// An overlay: its content layer (when it has one) under the root, the step
// layers under the content layer (or the root), each part under its step.
inline std::string guideOverlaySource(const GuideOverlayClass& row) {
    using namespace guidelayout;
    std::ostringstream out;
    out << "# A guide overlay: the step layers and their parts the overlay class binds.\n";
    // One sequence per step layer, or per content layer of an overlay without steps.
    int timeline = 0;
    bool hasSteps = false;
    for (const GuideOverlayNode& node : row.nodes)
        hasSteps = hasSteps || node.kind == GuideNodeKind::Step;
    for (const GuideOverlayNode& node : row.nodes)
        if (node.kind == GuideNodeKind::Step || (!hasSteps && node.kind == GuideNodeKind::Content))
            out << "timeline " << timeline++ << " \"" << node.name << "01\" 1\n";
    out << "node " << row.className << "\n  size contentSize 1280 720\n";
    std::string content;
    for (const GuideOverlayNode& node : row.nodes)
        if (node.kind == GuideNodeKind::Content)
            content = node.name;
    int base = 1;
    if (!content.empty()) {
        out << "  node CCLayer root " << content << "\n    size contentSize 1280 720\n";
        base = 2;
    }
    // The parts before a step layer belong to it; a group closes at its step layer.
    std::vector<const GuideOverlayNode*> pending;
    const auto flush = [&](const GuideOverlayNode* step) {
        int depth = base;
        if (step) {
            out << indent(base) << "node CCNode root " << step->name << "\n";
            depth = base + 1;
        }
        int index = 0;
        for (const GuideOverlayNode* part : pending)
            overlayNode(out, depth, row, *part, index++);
        pending.clear();
    };
    for (const GuideOverlayNode& node : row.nodes) {
        if (node.kind == GuideNodeKind::Content)
            continue;
        if (node.kind == GuideNodeKind::Step) {
            flush(&node);
            continue;
        }
        // A name outside the rule between steps stands on its own.
        if (hasSteps && node.name.rfind("Task", 0) != 0) {
            std::vector<const GuideOverlayNode*> before;
            before.swap(pending);
            overlayNode(out, base, row, node, 0);
            pending.swap(before);
            continue;
        }
        pending.push_back(&node);
    }
    flush(nullptr);
    return out.str();
}

// The first-login cover: the welcome layer, the walk, jump and after-jump
// layers, and the start layer with the finish button.
inline std::string guideNewSource() {
    using namespace guidelayout;
    std::ostringstream out;
    out << "# The first-login cover: welcome, walk, jump, next and start layers.\n"
        << "timeline 0 \"UIGN05_01\" 1\n"
        << "timeline 1 \"UIGN02_01\" 1\n"
        << "node UIGuideNew\n  size contentSize 1280 720\n";
    const auto layer = [&](const char* name, bool visible) {
        out << "  node CCLayer root " << name << "\n    size contentSize 1280 720\n";
        if (!visible)
            out << "    check visible false\n";
    };
    // Four small hints around a point, as the direction pad lies (left, right, up, down).
    const auto pad = [&](const std::string& prefix) {
        const char* marks[] = {"<", ">", "^", "v"};
        const float dx[] = {-90, 90, 0, 0};
        const float dy[] = {0, 0, 64, -64};
        for (int i = 0; i < 4; ++i) {
            const std::string name = prefix + std::to_string(i + 1);
            button(out, 2, name, "onClick" + name + ":", 200 + dx[i], 200 + dy[i], marks[i]);
        }
    };
    layer("Layer0", true);
    // The welcome dims the world behind it.
    out << "    node CCLayerColor\n      size contentSize 1280 720\n      colour3 color 0 0 0\n"
        << "      byte opacity 120\n";
    textBack(out, 2, "", 640, 400, 720, 160);
    button(out, 2, "Xinshou0", "onClickXinshou0:", 640, 260, "Start");
    label(out, 2, "CCLabelTTF", "UIXinshoutx0", 640, 400, "Welcome");
    pad("Xinshou0");
    out << "    node CCNode root UIbtnClick\n";
    layer("Layer1", false);
    button(out, 2, "Layer01Btn01", "onClickLayer01Btn01:", 900, 300, "Walk");
    label(out, 2, "CCLabelTTF", "UIXinshoutx01", 640, 420, "Walk");
    pad("Xinshou020");
    out << "    node CCNode root UIbtnClick02\n";
    layer("Layer2", false);
    // The jump button takes drags inside (2) and releases inside (32).
    button(out, 2, "Layer2Btn01", "onClickLayer2Btn01:", 1100, 160, "Jump", 34);
    label(out, 2, "CCLabelTTF", "UIXinshoutx02", 640, 420, "Jump");
    layer("Layer3", false);
    label(out, 2, "CCLabelTTF", "UIXinshoutx03", 640, 420, "Well jumped");
    button(out, 2, "UIXinshouNext", "onClickUIXinshouNext:", 640, 260, "Next");
    layer("Layer4", false);
    label(out, 2, "CCLabelTTF", "UIXinshoutx04", 640, 420, "Ready");
    button(out, 2, "UIXinshouStart", "onClickUIXinshouStart:", 640, 260, "Start");
    layer("Layer5", true);
    button(out, 2, "Xinshou0503", "onClickXinshou0503:", 640, 260, "Begin");
    sprite(out, 2, "GuideNewArrow", 640, 320, "standin/ui/badge.png");
    sprite(out, 2, "Layer5ani01", 520, 260, "standin/ui/badge.png");
    sprite(out, 2, "Task115ani01", 760, 260, "standin/ui/badge.png");
    return out.str();
}

// The new-system popup; its icon stands at the guide-icon point.
inline std::string skillGuideSource() {
    using namespace guidelayout;
    std::ostringstream out;
    out << "# The popup that announces a new system or the first skill book.\n"
        << "node UISkillGuide\n  size contentSize 1280 720\n";
    textBack(out, 1, "", 640, 360, 480, 320);
    button(out, 1, "SkillGuideBtn", "onClickSkillGuideBtn:", 640, 250, "OK");
    sprite(out, 1, "newsill", 640, 480, "standin/ui/icon_skill.png");
    sprite(out, 1, "newfunction", 640, 480, "standin/ui/icon_set.png");
    sprite(out, 1, "SkillGuideIcon", 392, 402, "standin/ui/frame.png");
    label(out, 1, "CCLabelTTF", "newskilltx", 720, 380, "");
    return out.str();
}

// The small guide panel of the first-weapon comparison.
inline std::string guidePanelSource() {
    using namespace guidelayout;
    std::ostringstream out;
    out << "# The small guide panel of the first-weapon comparison.\n"
        << "node UIGuide\n  size contentSize 1280 720\n";
    sprite(out, 1, "GuideTitle1", 640, 520, "standin/ui/panel.png");
    button(out, 1, "UIGuideCloseBtn", "onClickUIGuideCloseBtn:", 900, 520, "Close");
    sprite(out, 1, "GuideTitle2", 640, 480, "standin/ui/badge.png");
    sprite(out, 1, "GuideTitle3", 640, 440, "standin/ui/badge.png");
    sprite(out, 1, "GuideIcon", 560, 380, "standin/ui/frame.png");
    label(out, 1, "CCLabelTTF", "GuideName", 700, 380, "");
    button(out, 1, "GuideBtn", "onClickGuideBtn:", 640, 280, "Equip", 32, "CCSpriteButton");
    label(out, 1, "CCLabelTTF", "GuideLabel", 640, 330, "");
    return out.str();
}

} // namespace testsupport
