#include "LayoutGeometry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "engine/graphics/LabelFont.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/LabelText.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/StateButton.h"
#include "manager/sprite/BaseSprite.h"

namespace layoutcheck {

namespace {

using engine::Node;
using engine::Point;
using engine::Rect;
using engine::Size;

// Half a point either way is rounding, not a fault.
constexpr float kSlack = 0.5f;

std::string className(const Node* node) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status), &std::free);
    std::string text = status == 0 && name ? name.get() : typeid(*node).name();
    if (text.rfind("engine::", 0) == 0)
        text = text.substr(8);
    return text;
}

std::vector<Node*> childrenOf(const Node* node) {
    std::vector<Node*> children;
    if (node->getChildren())
        for (engine::Ref* child : node->getChildren()->data())
            children.push_back(static_cast<Node*>(child));
    return children;
}

// The title label a button shows now and the picture behind it.
struct ButtonParts {
    Node* button = nullptr;
    engine::LabelTTF* title = nullptr;
    Node* background = nullptr;
    bool holdsContent = false;
    // Its children beyond the per-state labels and pictures, with their places among its children.
    std::vector<std::pair<std::size_t, Node*>> content;
};

template <class B> bool partsOf(Node* node, ButtonParts* parts) {
    auto* button = dynamic_cast<engine::StateButton<B>*>(node);
    if (!button)
        return false;
    parts->button = node;
    parts->title = dynamic_cast<engine::LabelTTF*>(button->getTitleLabel());
    parts->background = button->getBackgroundSprite();
    // Children beyond the per-state labels and pictures: the button is a
    // panel that shows them.
    const auto held = [](engine::IntDictionary* table, Node* child) {
        if (table)
            for (const auto& entry : table->entries())
                if (entry.second == child)
                    return true;
        return false;
    };
    const std::vector<Node*> children = childrenOf(node);
    for (std::size_t i = 0; i < children.size(); ++i)
        if (!held(button->getTitleLabelDispatchTable(), children[i]) &&
            !held(button->getBackgroundSpriteDispatchTable(), children[i])) {
            parts->holdsContent = true;
            parts->content.emplace_back(i, children[i]);
        }
    return true;
}

// A control with a caption to read: the per-state buttons, not the input boxes.
bool buttonParts(Node* node, ButtonParts* parts) {
    if (dynamic_cast<engine::EditBox*>(node) || className(node).find("Input") != std::string::npos ||
        className(node).find("EditBox") != std::string::npos)
        return false;
    return partsOf<engine::Sprite>(node, parts) || partsOf<engine::Scale9Sprite>(node, parts);
}

// Controls other than the buttons and input boxes (tabs, switches) draw
// only their children; their own box is the layer's.
bool isDrawn(Node* node) {
    if (auto* label = dynamic_cast<const engine::LabelTTF*>(node))
        return !label->getString().empty();
    ButtonParts parts;
    return dynamic_cast<const engine::Sprite*>(node) || dynamic_cast<const engine::Scale9Sprite*>(node) ||
           dynamic_cast<const engine::ControlButton*>(node) || buttonParts(node, &parts) ||
           dynamic_cast<const engine::ScrollView*>(node);
}

// The node's transform into the root's space (the root's own placement left out).
engine::AffineTransform toRoot(const Node* node, const Node* root) {
    engine::AffineTransform t = engine::AffineTransform::identity();
    for (const Node* at = node; at && at != root; at = at->getParent())
        t = t.concat(at->nodeToParentTransform());
    return t;
}

Rect boxIn(const Node* node, const Node* root) {
    return toRoot(node, root).apply(Rect(Point(), node->getContentSize()));
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMaxX() <= outer.getMaxX() + kSlack &&
           inner.getMinY() >= outer.getMinY() - kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

bool overlap(const Rect& a, const Rect& b) {
    const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
    const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
    return w > 1 && h > 1;
}

std::string boxText(const Rect& r) {
    std::ostringstream out;
    out << std::lround(r.getMinX()) << "," << std::lround(r.getMinY()) << " " << std::lround(r.size.width)
        << "x" << std::lround(r.size.height);
    return out.str();
}

// The text a node shows, for its name: a label's text or a button's caption.
std::string textOf(Node* node) {
    std::string text;
    ButtonParts parts;
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node))
        text = label->getString();
    else if (buttonParts(node, &parts) && parts.title)
        text = parts.title->getString();
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
        text.replace(at, 1, "\\n");
    return text;
}

// Lines of text laid out as the label lays them: its width and height.
Size textExtent(const engine::LabelTTF* label) {
    float width = 0;
    for (const engine::LabelLine& line : label->getLines())
        width = std::max(width, line.width);
    const float lineHeight = engine::LabelFontSystem::getInstance().provider().lineHeight(
        label->getFontName(), label->getFontSize());
    const auto lines = float(label->getLines().size());
    return Size(width, lines * lineHeight);
}

std::size_t paragraphsOf(const std::string& text) {
    return std::size_t(std::count(text.begin(), text.end(), '\n')) + 1;
}

// A word wider than the label's width: the wrap cuts it between letters.
std::string brokenWord(const engine::LabelTTF* label) {
    const float width = label->getDimensions().width;
    if (width <= 0)
        return std::string();
    engine::LabelFontProvider& fonts = engine::LabelFontSystem::getInstance().provider();
    std::u32string word;
    float wordWidth = 0;
    for (char32_t c : engine::decodeUtf8(label->getString() + " ")) {
        if (c == U' ' || c == U'\n' || engine::isWideCharacter(c)) {
            if (wordWidth > width + kSlack)
                return engine::encodeUtf8(word);
            word.clear();
            wordWidth = 0;
            continue;
        }
        word += c;
        wordWidth += fonts.advance(label->getFontName(), label->getFontSize(), c);
    }
    return std::string();
}

// The plain button pictures: a button showing one of them shows nothing
// else of its own.
std::vector<engine::Texture2D*> plainButtonPictures() {
    std::vector<engine::Texture2D*> pictures;
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (const std::string& key : cache->allKeys())
        for (const char* plain :
             {"standin/ui/button.png", "standin/ui/button_pressed.png", "standin/ui/button_round.png"})
            if (key.size() >= std::string(plain).size() &&
                key.compare(key.size() - std::string(plain).size(), std::string::npos, plain) == 0)
                pictures.push_back(cache->textureForKey(key));
    return pictures;
}

// The pictures made to carry a caption: the plain button pictures and the
// faces made for each button size. Any other picture a button shows is its
// icon, which a caption would cover.
std::vector<engine::Texture2D*> buttonFaces() {
    std::vector<engine::Texture2D*> pictures;
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (const std::string& key : cache->allKeys())
        if (key.find("standin/ui/button") != std::string::npos ||
            key.find("standin/ui/sized/") != std::string::npos)
            pictures.push_back(cache->textureForKey(key));
    return pictures;
}

class Walk {
public:
    Walk(Node* root, const GeometryRules& rules)
        : m_root(root), m_rules(rules), m_plain(plainButtonPictures()), m_faces(buttonFaces()) {
        const Size size = root->getContentSize();
        m_window = Rect(Point(), size);
        m_sized = size.width > 0 && size.height > 0;
        const bool fills =
            size.width >= rules.frame.width - kSlack && size.height >= rules.frame.height - kSlack;
        const bool larger =
            size.width > rules.frame.width + kSlack || size.height > rules.frame.height + kSlack;
        // A scroll view's content may be longer than the screen: only its
        // own box holds its nodes.
        m_scrolled = larger && (rules.scrolledClasses.count(className(root)) ||
                                className(root).find("Scroll") != std::string::npos);
        m_offset = m_sized && !fills && !larger
                       ? Point((rules.frame.width - size.width) / 2, (rules.frame.height - size.height) / 2)
                       : Point();
        if (larger && !m_scrolled)
            fault(root, "the window (" + boxText(m_window) + ") is larger than the frame");
        const Rect placed(m_offset, size);
        if (m_sized && !fills && !larger && rules.keepClear.size.width > 0 &&
            overlap(placed, rules.keepClear))
            fault(root, "the window, centred at " + boxText(placed) + ", meets the head panel at " +
                            boxText(rules.keepClear));
    }

    void visit(Node* node, const std::string& path) {
        ButtonParts parts;
        const bool button = buttonParts(node, &parts);
        if (node != m_root && isDrawn(node) && node->isVisible())
            place(node, path);
        if (auto* label = dynamic_cast<engine::LabelTTF*>(node); label && !button)
            text(label, path);
        if (auto* box = dynamic_cast<engine::EditBox*>(node))
            inputFont(box, path);
        if (auto* nine = dynamic_cast<engine::Scale9Sprite*>(node))
            slices(nine, node, path);
        if (button) {
            if (auto* nine = dynamic_cast<engine::Scale9Sprite*>(parts.background))
                slices(nine, node, path);
            caption(parts, path);
            // What a button holds besides its states is drawn as the rest is.
            for (const auto& [at, child] : parts.content)
                visit(child, path + "/" + std::to_string(at));
            ownCaptionsOffIcon(parts, path);
            return;
        }
        // A scroll view's content is its own layout's and moves; a nine-slice
        // picture's parts lie within its box.
        if (dynamic_cast<engine::ScrollView*>(node) || dynamic_cast<engine::Scale9Sprite*>(node))
            return;
        const std::vector<Node*> children = childrenOf(node);
        siblings(children, path);
        coveredPictures(children, path);
        for (std::size_t i = 0; i < children.size(); ++i)
            visit(children[i], path + "/" + std::to_string(i));
    }

    std::vector<std::string> faults() const { return m_faults; }

protected:
    void fault(Node* node, const std::string& what, const std::string& path = "") {
        std::string name = className(node);
        const std::string shown = textOf(node);
        if (!shown.empty())
            name += " \"" + shown + "\"";
        m_faults.push_back((path.empty() ? std::string("root") : path) + " " + name + ": " + what);
    }

    void place(Node* node, const std::string& path) {
        const Rect box = boxIn(node, m_root);
        const Rect onScreen(box.origin + m_offset, box.size);
        if (m_sized && !inside(box, m_window))
            fault(node, "at " + boxText(box) + ", outside the window (" + boxText(m_window) + ")", path);
        else if (m_sized && !m_scrolled && !inside(onScreen, Rect(Point(), m_rules.frame)))
            fault(node, "at " + boxText(onScreen) + " on the screen, outside the frame", path);
    }

    void text(engine::LabelTTF* label, const std::string& path) {
        if (label->getString().empty() || label->getDimensions().width <= 0)
            return;
        const std::string word = brokenWord(label);
        if (!word.empty())
            fault(label,
                  "the word \"" + word + "\" is wider than the text's width " +
                      std::to_string(std::lround(label->getDimensions().width)),
                  path);
        const Size extent = textExtent(label);
        if (label->getDimensions().height > 0 && extent.height > label->getDimensions().height + kSlack)
            fault(label,
                  std::to_string(label->getLines().size()) + " lines (" +
                      std::to_string(std::lround(extent.height)) + " high) run past the text's height " +
                      std::to_string(std::lround(label->getDimensions().height)),
                  path);
    }

    // An input box takes its font from its layout: without a font or a size
    // what is typed, and what the window puts in it, is not drawn.
    void inputFont(engine::EditBox* box, const std::string& path) {
        if (box->getFontName().empty() || box->getFontSize() <= 0)
            fault(box, "an input box without a font and a size for its text", path);
    }

    // A button without a picture of its own is the touch area of the
    // picture it lies over: a sibling picture whose middle is in its box.
    static bool overIcon(Node* button) {
        if (!button->getParent())
            return false;
        const Rect box = button->boundingBox();
        for (Node* sibling : childrenOf(button->getParent())) {
            if (sibling == button || !sibling->isVisible() || dynamic_cast<engine::LabelTTF*>(sibling))
                continue;
            ButtonParts parts;
            if (buttonParts(sibling, &parts))
                continue;
            const Rect other = drawnBoxInWorld(sibling);
            const Point middle =
                button->getParent()->convertToNodeSpace(Point(other.getMidX(), other.getMidY()));
            if (other.size.width > 0 && box.containsPoint(middle))
                return true;
        }
        return false;
    }

    // The button's picture is an icon: a picture of its own that is not a
    // plain button face, and about as wide as it is tall (a long bar is a
    // row's face, which its texts lie on by design).
    bool showsIcon(const ButtonParts& parts) const {
        auto* picture = dynamic_cast<engine::Sprite*>(parts.background);
        const Size size = parts.background ? boxIn(parts.background, m_root).size : Size();
        return picture && !dynamic_cast<engine::Scale9Sprite*>(parts.background) && picture->getTexture() &&
               size.width > 0 && size.height > 0 && size.width <= 2 * size.height &&
               size.height <= 2 * size.width &&
               std::find(m_faces.begin(), m_faces.end(), picture->getTexture()) == m_faces.end();
    }

    // A text on a sibling picture that stands on a button's edge (a badge
    // and its count) is that picture's, layered over the button by design;
    // a picture behind the whole button is a background, not a badge.
    bool onBadge(const std::vector<Node*>& children, Node* label, const Rect& text) const {
        const Point middle(text.getMidX(), text.getMidY());
        for (Node* picture : children) {
            ButtonParts parts;
            if (picture == label || !picture->isVisible() || !dynamic_cast<engine::Sprite*>(picture) ||
                buttonParts(picture, &parts) || !boxIn(picture, m_root).containsPoint(middle))
                continue;
            bool behindAButton = false;
            for (Node* button : children)
                if (button->isVisible() && buttonParts(button, &parts) &&
                    inside(boxIn(button, m_root), boxIn(picture, m_root)))
                    behindAButton = true;
            if (!behindAButton)
                return true;
        }
        return false;
    }

    // A text a button holds is its caption, off its icon.
    void ownCaptionsOffIcon(const ButtonParts& parts, const std::string& path) {
        if (!showsIcon(parts))
            return;
        for (const auto& [at, child] : parts.content) {
            auto* label = dynamic_cast<engine::LabelTTF*>(child);
            if (label && label->isVisible() && !label->getString().empty() &&
                overlap(boxIn(label, m_root), boxIn(parts.background, m_root)))
                fault(label,
                      "at " + boxText(boxIn(label, m_root)) + ", covers the icon of its button (" +
                          boxText(boxIn(parts.background, m_root)) + ")",
                      path + "/" + std::to_string(at));
        }
    }

    // A text beside a button reads as the button's caption only off its
    // picture: over the button's icon or over a button's own caption, it
    // covers what the button shows.
    void coveredPictures(const std::vector<Node*>& children, const std::string& path) {
        for (std::size_t l = 0; l < children.size(); ++l) {
            auto* label = dynamic_cast<engine::LabelTTF*>(children[l]);
            if (!label || !label->isVisible() || label->getString().empty())
                continue;
            const Rect text = boxIn(label, m_root);
            if (onBadge(children, label, text))
                continue;
            for (std::size_t b = 0; b < children.size(); ++b) {
                ButtonParts parts;
                if (b == l || !children[b]->isVisible() || !buttonParts(children[b], &parts))
                    continue;
                Node* covered = nullptr;
                std::string what;
                if (showsIcon(parts)) {
                    covered = parts.background;
                    what = "the icon of";
                } else if (parts.title && !parts.title->getString().empty()) {
                    covered = parts.button;
                    what = "the caption of";
                }
                if (!covered)
                    continue;
                const Rect picture = boxIn(covered, m_root);
                if (overlap(text, picture))
                    fault(label,
                          "at " + boxText(text) + ", covers " + what + " its sibling " + path + "/" +
                              std::to_string(b) + " " + className(children[b]) + " (" + boxText(picture) +
                              ")",
                          path + "/" + std::to_string(l));
            }
        }
    }

    // A nine-slice picture smaller than its corners draws them past its box.
    void slices(engine::Scale9Sprite* nine, Node* named, const std::string& path) {
        const Rect own(Point(), nine->getContentSize());
        Rect drawn = own;
        for (Node* slice : childrenOf(nine))
            for (Node* part : childrenOf(slice).empty() ? std::vector<Node*>{slice} : childrenOf(slice))
                drawn = drawn.unionWithRect(boxIn(part, nine));
        if (!inside(drawn, own))
            fault(named,
                  "its nine-slice picture (" + boxText(own) + ") draws its corners over " + boxText(drawn),
                  path);
    }

    void caption(const ButtonParts& parts, const std::string& path) {
        const std::string title = parts.title ? parts.title->getString() : std::string();
        auto* picture = dynamic_cast<engine::Sprite*>(parts.background);
        const bool plainPicture =
            !parts.background || parts.background->getContentSize().width <= 0 ||
            (picture && std::find(m_plain.begin(), m_plain.end(), picture->getTexture()) != m_plain.end());
        auto* nine = dynamic_cast<engine::Scale9Sprite*>(parts.background);
        const bool plainNine = nine && !nine->getChildren();
        // A plain picture is drawn at its own size from the box's corner: one
        // larger than the box stands out of the button.
        if (picture && !dynamic_cast<engine::Scale9Sprite*>(parts.background) && picture->getTexture()) {
            const Size drawn = picture->getTextureRect().size;
            const Size box = picture->getContentSize();
            if (drawn.width > box.width + 1 || drawn.height > box.height + 1)
                fault(parts.button,
                      "its picture (" + std::to_string(std::lround(drawn.width)) + "x" +
                          std::to_string(std::lround(drawn.height)) + ") is drawn past its box (" +
                          std::to_string(std::lround(box.width)) + "x" +
                          std::to_string(std::lround(box.height)) + ")",
                      path);
        }
        if (title.empty()) {
            if ((plainPicture || plainNine) && !parts.holdsContent && !overIcon(parts.button))
                fault(parts.button, "a button with neither a caption nor a picture of its own", path);
            return;
        }
        if (!parts.background || !parts.title)
            return;
        if (showsIcon(parts))
            fault(parts.button, "its caption is drawn over its icon: a caption of an icon goes beside it",
                  path);
        const Size extent = textExtent(parts.title);
        const Size scaled(extent.width * std::fabs(parts.title->getScaleX()),
                          extent.height * std::fabs(parts.title->getScaleY()));
        const Rect back = parts.background->boundingBox();
        if (scaled.width > back.size.width + kSlack || scaled.height > back.size.height + kSlack)
            fault(parts.button,
                  "the caption (" + std::to_string(std::lround(scaled.width)) + "x" +
                      std::to_string(std::lround(scaled.height)) + ") does not fit its button (" +
                      std::to_string(std::lround(back.size.width)) + "x" +
                      std::to_string(std::lround(back.size.height)) + ")",
                  path);
        else if (parts.title->getLines().size() > paragraphsOf(title))
            fault(parts.button,
                  "the caption wraps onto " + std::to_string(parts.title->getLines().size()) + " lines",
                  path);
        else if (const std::string word = brokenWord(parts.title); !word.empty())
            fault(parts.button, "the caption's word \"" + word + "\" is cut between its letters", path);
    }

    void siblings(const std::vector<Node*>& children, const std::string& path) {
        std::vector<std::pair<std::size_t, Rect>> buttons;
        for (std::size_t i = 0; i < children.size(); ++i) {
            ButtonParts parts;
            if (children[i]->isVisible() && buttonParts(children[i], &parts))
                buttons.emplace_back(i, children[i]->boundingBox());
        }
        for (std::size_t a = 0; a < buttons.size(); ++a)
            for (std::size_t b = a + 1; b < buttons.size(); ++b)
                if (overlap(buttons[a].second, buttons[b].second) &&
                    !layered(children[buttons[a].first], buttons[a].second, children[buttons[b].first],
                             buttons[b].second))
                    fault(children[buttons[b].first],
                          "overlaps its sibling " + path + "/" + std::to_string(buttons[a].first) + " " +
                              className(children[buttons[a].first]) + " \"" +
                              textOf(children[buttons[a].first]) + "\" (" + boxText(buttons[a].second) +
                              " and " + boxText(buttons[b].second) + ")",
                          path + "/" + std::to_string(buttons[b].first));
    }

    // Buttons that stand on each other by design: alternates in one place
    // (the window shows one of them), or a touch area without a caption
    // behind a button it holds whole.
    static bool layered(Node* a, const Rect& boxA, Node* b, const Rect& boxB) {
        const auto same = [](const Rect& p, const Rect& q) {
            return std::fabs(p.getMinX() - q.getMinX()) <= 1 && std::fabs(p.getMinY() - q.getMinY()) <= 1 &&
                   std::fabs(p.getMaxX() - q.getMaxX()) <= 1 && std::fabs(p.getMaxY() - q.getMaxY()) <= 1;
        };
        if (same(boxA, boxB))
            return true;
        return (textOf(a).empty() && inside(boxB, boxA)) || (textOf(b).empty() && inside(boxA, boxB));
    }

    Node* m_root;
    GeometryRules m_rules;
    std::vector<engine::Texture2D*> m_plain;
    std::vector<engine::Texture2D*> m_faces;
    Rect m_window;
    bool m_sized = false;
    bool m_scrolled = false;
    Point m_offset;
    std::vector<std::string> m_faults;
};

// A window as it stands on the screen now, filled by its data: only the
// shown nodes, placed where they are in the world; the contents of scroll
// views are walked too, each node held to the view that clips it instead of
// to the window.
class ShownWalk : public Walk {
public:
    ShownWalk(Node* root, const GeometryRules& rules) : Walk(root, rules) {
        // The window stands where it was placed, not where a loaded layout
        // would be centred: its placement is judged from the world. Its own
        // box may stand past the frame's edge (the other player's view rises
        // and sinks with the HUD's bottom strip); what it draws may not.
        m_faults.clear();
        m_worldWindow = toRoot(root, nullptr).apply(Rect(Point(), root->getContentSize()));
        const Size size = m_worldWindow.size;
        const bool fills =
            size.width >= rules.frame.width - kSlack && size.height >= rules.frame.height - kSlack;
        if (size.width > rules.frame.width + kSlack || size.height > rules.frame.height + kSlack)
            fault(root, "the window (" + boxText(m_worldWindow) + ") is larger than the frame");
        else if (m_sized && !fills && rules.keepClear.size.width > 0 &&
                 overlap(m_worldWindow, rules.keepClear))
            fault(root, "the window, at " + boxText(m_worldWindow) + ", meets the head panel at " +
                            boxText(rules.keepClear));
    }

    void visitShown(Node* node, const std::string& path, const Rect* clip) {
        if (!node->isVisible())
            return;
        ButtonParts parts;
        const bool button = buttonParts(node, &parts);
        const Rect box = toRoot(node, nullptr).apply(Rect(Point(), node->getContentSize()));
        // Rows scrolled out of their view are not drawn at all.
        if (clip && isDrawn(node) && box.size.width > 0 && !overlap(box, *clip))
            return;
        // A figure of the world (a player, a mount) draws each frame on a canvas
        // far larger than its body, centred on its feet: the feet stand in the
        // window, the canvas may not.
        if (node != m_root && dynamic_cast<BaseSprite*>(node)) {
            const Point feet = toRoot(node, nullptr).apply(Point());
            if (!clip)
                placeShown(node, Rect(feet, Size()), path);
            return;
        }
        if (node != m_root && isDrawn(node) && !clip)
            placeShown(node, box, path);
        if (auto* label = dynamic_cast<engine::LabelTTF*>(node); label && !button)
            text(label, path);
        if (auto* box = dynamic_cast<engine::EditBox*>(node))
            inputFont(box, path);
        if (auto* nine = dynamic_cast<engine::Scale9Sprite*>(node))
            slices(nine, node, path);
        if (button) {
            if (auto* nine = dynamic_cast<engine::Scale9Sprite*>(parts.background))
                slices(nine, node, path);
            caption(parts, path);
            ownCaptionsOffIcon(parts, path);
            return;
        }
        if (dynamic_cast<engine::Scale9Sprite*>(node))
            return;
        Rect inner;
        const Rect* innerClip = clip;
        if (auto* scroll = dynamic_cast<engine::ScrollView*>(node); scroll && scroll->isClippingToBounds()) {
            inner = toRoot(node, nullptr).apply(Rect(Point(), scroll->getViewSize()));
            if (clip)
                inner = intersection(inner, *clip);
            innerClip = &inner;
        }
        const std::vector<Node*> children = childrenOf(node);
        siblings(children, path);
        coveredPictures(children, path);
        inputsClear(children, path);
        for (std::size_t i = 0; i < children.size(); ++i)
            visitShown(children[i], path + "/" + std::to_string(i), innerClip);
    }

private:
    static Rect intersection(const Rect& a, const Rect& b) {
        const float x0 = std::max(a.getMinX(), b.getMinX()), y0 = std::max(a.getMinY(), b.getMinY());
        const float x1 = std::min(a.getMaxX(), b.getMaxX()), y1 = std::min(a.getMaxY(), b.getMaxY());
        return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }

    // An input box is a control too: a shown sibling button or box over it
    // covers what is typed.
    void inputsClear(const std::vector<Node*>& children, const std::string& path) {
        const auto isInput = [](Node* node) {
            return dynamic_cast<engine::EditBox*>(node) ||
                   className(node).find("EditBox") != std::string::npos;
        };
        for (std::size_t a = 0; a < children.size(); ++a) {
            if (!children[a]->isVisible() || !isInput(children[a]))
                continue;
            for (std::size_t b = 0; b < children.size(); ++b) {
                ButtonParts parts;
                if (b == a || !children[b]->isVisible() ||
                    !(isInput(children[b]) ? b > a : buttonParts(children[b], &parts)))
                    continue;
                const Rect input = children[a]->boundingBox();
                const Rect other = children[b]->boundingBox();
                if (overlap(input, other))
                    fault(children[b],
                          "covers the input box " + path + "/" + std::to_string(a) + " " +
                              className(children[a]) + " (" + boxText(input) + " and " + boxText(other) + ")",
                          path + "/" + std::to_string(b));
            }
        }
    }

    void placeShown(Node* node, const Rect& box, const std::string& path) {
        if (m_sized && !inside(box, m_worldWindow))
            fault(node, "at " + boxText(box) + ", outside the window (" + boxText(m_worldWindow) + ")", path);
        else if (!inside(box, Rect(Point(), m_rules.frame)))
            fault(node, "at " + boxText(box) + " on the screen, outside the frame", path);
    }

    Rect m_worldWindow;
};

} // namespace

std::vector<std::string> geometryFaults(engine::Node* root, const GeometryRules& rules) {
    Walk walk(root, rules);
    walk.visit(root, "");
    return walk.faults();
}

void noteScrolledClasses(engine::Node* root, std::set<std::string>* classes) {
    std::vector<Node*> todo = {root};
    while (!todo.empty()) {
        Node* at = todo.back();
        todo.pop_back();
        // The content is the container itself or its children.
        if (auto* scroll = dynamic_cast<engine::ScrollView*>(at); scroll && scroll->getContainer()) {
            classes->insert(className(scroll->getContainer()));
            for (Node* content : childrenOf(scroll->getContainer()))
                classes->insert(className(content));
        }
        for (Node* child : childrenOf(at))
            todo.push_back(child);
    }
}

std::vector<std::string> shownGeometryFaults(engine::Node* window, const GeometryRules& rules) {
    ShownWalk walk(window, rules);
    walk.visitShown(window, "", nullptr);
    return walk.faults();
}

engine::Rect drawnBoxInWorld(engine::Node* node) {
    Rect box;
    bool any = false;
    std::vector<Node*> todo = {node};
    while (!todo.empty()) {
        Node* at = todo.back();
        todo.pop_back();
        if (!at->isVisible())
            continue;
        if (isDrawn(at) && at->getContentSize().width > 0) {
            const Rect own = toRoot(at, nullptr).apply(Rect(Point(), at->getContentSize()));
            box = any ? box.unionWithRect(own) : own;
            any = true;
        }
        for (Node* child : childrenOf(at))
            todo.push_back(child);
    }
    return box;
}

} // namespace layoutcheck
