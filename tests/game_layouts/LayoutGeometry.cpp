#include "LayoutGeometry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "engine/graphics/Image.h"
#include "engine/graphics/LabelFont.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/LabelTTFEx.h"
#include "engine/graphics/LabelText.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/FileUtils.h"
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
// Below this ratio of luminances (plus a little for the glare of the screen) a text and the panel under
// it are about as bright as each other: the text is hardly seen.
constexpr float kLeastContrast = 1.6f;
// Nor so far apart in colour (in steps of 0 to 255 a channel) that the hue sets them apart.
constexpr float kLeastColourDistance = 100;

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

Rect intersectionOf(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX()), y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX()), y1 = std::min(a.getMaxY(), b.getMaxY());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

// The clip inside `node` for what it holds: a scroll view that clips to its bounds shows its children only
// within its view, and within the clip it lies in (`inner` holds the result). Any other node keeps `clip`.
const Rect* clipWithin(Node* node, const Rect* clip, Rect& inner) {
    auto* scroll = dynamic_cast<engine::ScrollView*>(node);
    if (!scroll || !scroll->isClippingToBounds())
        return clip;
    inner = toRoot(node, nullptr).apply(Rect(Point(), scroll->getViewSize()));
    if (clip)
        inner = intersectionOf(inner, *clip);
    return &inner;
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

// Whether `node` is `owner` or lies under it, or holds it.
bool underOwner(const Node* node, const Node* owner) {
    if (!owner)
        return false;
    for (const Node* at = node; at; at = at->getParent())
        if (at == owner)
            return true;
    for (const Node* at = owner; at; at = at->getParent())
        if (at == node)
            return true;
    return false;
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
        for (const ClearArea& area : rules.keepClear)
            if (m_sized && !fills && !larger && area.box.size.width > 0 && overlap(placed, area.box))
                fault(root, "the window, centred at " + boxText(placed) + ", meets " + area.name + " at " +
                                boxText(area.box));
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
        else
            for (const ClearArea& area : rules.keepClear)
                if (m_sized && !fills && area.box.size.width > 0 && !underOwner(root, area.owner) &&
                    overlap(m_worldWindow, area.box))
                    fault(root, "the window, at " + boxText(m_worldWindow) + ", meets " + area.name + " at " +
                                    boxText(area.box));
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
        const Rect* innerClip = clipWithin(node, clip, inner);
        const std::vector<Node*> children = childrenOf(node);
        siblings(children, path);
        coveredPictures(children, path);
        inputsClear(children, path);
        for (std::size_t i = 0; i < children.size(); ++i)
            visitShown(children[i], path + "/" + std::to_string(i), innerClip);
    }

private:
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
        // What a window filling the frame (the HUD) slides wholly out of the
        // frame is put away, not cut; what stands across its edge is cut.
        const Rect frame(Point(), m_rules.frame);
        const bool fillsFrame = m_worldWindow.size.width >= m_rules.frame.width - kSlack &&
                                m_worldWindow.size.height >= m_rules.frame.height - kSlack;
        if (fillsFrame && box.size.width > 0 && !overlap(box, frame))
            return;
        if (fillsFrame && !inside(box, frame))
            fault(node, "at " + boxText(box) + ", cut by the frame's edge", path);
        else if (m_sized && !inside(box, m_worldWindow))
            fault(node, "at " + boxText(box) + ", outside the window (" + boxText(m_worldWindow) + ")", path);
        else if (!inside(box, Rect(Point(), m_rules.frame)))
            fault(node, "at " + boxText(box) + " on the screen, outside the frame", path);
    }

    Rect m_worldWindow;
};

// The relative luminance of a colour (0 black, 1 white), as a person sees its brightness.
float luminance(float r, float g, float b) {
    const auto linear = [](float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}

// How a picture reads where it is drawn, over the middle half of its part of
// the texture (a frame's hollow middle lets through what lies under it): its
// mean alpha times the node's opacity, and the luminance of its mean colour
// as the node tints it (negative when its pixels cannot be read). A texture
// without pixels of its own is read from its picture file once; one that
// cannot be read counts as opaque.
struct Tone {
    float alpha = 0;
    float luminance = -1;
    engine::Colour3B colour;
};

Tone pictureTone(const engine::Sprite* sprite) {
    engine::Texture2D* texture = sprite ? sprite->getTexture() : nullptr;
    if (!texture)
        return {};
    static std::map<std::string, engine::Image> files;
    engine::Image image;
    const engine::Image* read = nullptr;
    if (texture->hasPixels() || texture->hasPixelSource()) {
        image.width = texture->getPixelsWide();
        image.height = texture->getPixelsHigh();
        image.pixels = texture->rgbaPixels();
        read = &image;
    } else if (!texture->getKey().empty()) {
        auto found = files.find(texture->getKey());
        if (found == files.end()) {
            engine::Image decoded;
            const std::vector<unsigned char> bytes =
                engine::FileUtils::getInstance().getDataFromFile(texture->getKey());
            std::string error;
            if (bytes.empty() || !engine::decodeImage(bytes.data(), bytes.size(), &decoded, &error))
                decoded = engine::Image();
            found = files.emplace(texture->getKey(), std::move(decoded)).first;
        }
        read = &found->second;
    }
    const float opacity = float(sprite->getDisplayedOpacity()) / 255;
    if (!read || read->width <= 0 || read->height <= 0 ||
        read->pixels.size() < std::size_t(read->width) * std::size_t(read->height) * 4)
        return {opacity, -1, engine::Colour3B()};
    Rect part = sprite->getTextureRect();
    if (part.size.width <= 0 || part.size.height <= 0)
        part = Rect(0, 0, float(read->width), float(read->height));
    const int x0 = std::clamp(int(part.getMinX() + part.size.width / 4), 0, read->width - 1);
    const int x1 = std::clamp(int(std::ceil(part.getMaxX() - part.size.width / 4)), x0 + 1, read->width);
    const int y0 = std::clamp(int(part.getMinY() + part.size.height / 4), 0, read->height - 1);
    const int y1 = std::clamp(int(std::ceil(part.getMaxY() - part.size.height / 4)), y0 + 1, read->height);
    double sum = 0;
    double colour[3] = {0, 0, 0};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const unsigned char* pixel =
                &read->pixels[(std::size_t(y) * std::size_t(read->width) + std::size_t(x)) * 4];
            sum += pixel[3];
            for (int c = 0; c < 3; ++c)
                colour[c] += double(pixel[c]) * pixel[3];
        }
    Tone tone;
    tone.alpha = float(sum / (double(x1 - x0) * double(y1 - y0) * 255)) * opacity;
    if (sum > 0) {
        const engine::Colour3B tint = sprite->getDisplayedColor();
        const float r = float(colour[0] / sum / 255) * tint.r / 255;
        const float g = float(colour[1] / sum / 255) * tint.g / 255;
        const float b = float(colour[2] / sum / 255) * tint.b / 255;
        tone.luminance = luminance(r, g, b);
        tone.colour = engine::Colour3B(uint8_t(std::lround(r * 255)), uint8_t(std::lround(g * 255)),
                                       uint8_t(std::lround(b * 255)));
    }
    return tone;
}

// The picture a nine-slice sprite draws from: its middle slice's.
const engine::Sprite* slicePicture(Node* nine) {
    const engine::Sprite* best = nullptr;
    float largest = -1;
    std::vector<Node*> todo = childrenOf(nine);
    while (!todo.empty()) {
        Node* at = todo.back();
        todo.pop_back();
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(at); sprite && sprite->getTexture()) {
            const Size size = sprite->getTextureRect().size;
            if (size.width * size.height > largest) {
                largest = size.width * size.height;
                best = sprite;
            }
        }
        for (Node* child : childrenOf(at))
            todo.push_back(child);
    }
    return best;
}

float area(const Rect& r) {
    return std::max(0.0f, r.size.width) * std::max(0.0f, r.size.height);
}

// A text that stands for a number alone ("12", "3/5", "+40", "95%"); a time
// of day ("12:30") reads by itself.
bool isNumber(const std::string& text) {
    bool digit = false;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            digit = true;
        else if (!std::strchr(" ,./%+-", c))
            return false;
    }
    return digit;
}

bool hasLetter(const std::string& text) {
    for (char32_t c : engine::decodeUtf8(text))
        if (c > 127 || std::isalpha(int(c)))
            return true;
    return false;
}

// What a window draws, in the order it draws it, where it is on the screen.
struct Drawn {
    enum Kind { kText, kPicture, kControl };
    Node* node = nullptr;
    std::string path;
    Kind kind = kPicture;
    Rect box;
    // A text: where its lines are drawn.
    Rect ink;
    // The scroll view's box that clips it, if any.
    bool clipped = false;
    Rect clip;
    // The button whose caption or face this is.
    Node* button = nullptr;
    bool panel = false;
    bool input = false;
    float alpha = 1;
    // A picture's mean colour and its luminance (negative: not known); a text's colour and its luminance.
    float luminance = -1;
    engine::Colour3B colour;
    std::string text;
};

class Reading {
public:
    // Read as shown (every rule), or as loaded (the texts' lines only).
    Reading(Node* root, const GeometryRules& rules, bool asShown = true)
        : m_root(root), m_rules(rules), m_asShown(asShown) {}

    // What the tree draws, in its order.
    const std::vector<Drawn>& drawn() {
        if (m_drawn.empty())
            collect(m_root, "", nullptr);
        return m_drawn;
    }

    std::string nameOf(const Drawn& d) const { return named(d); }

    std::vector<std::string> faults() {
        collect(m_root, "", nullptr);
        if (!m_asShown) {
            for (const Drawn& d : m_drawn)
                if (d.kind == Drawn::kText)
                    oneLetterALine(d);
            return m_faults;
        }
        title();
        for (std::size_t i = 0; i < m_drawn.size(); ++i) {
            if (m_drawn[i].kind == Drawn::kText) {
                oneLetterALine(m_drawn[i]);
                number(m_drawn[i]);
                offItsFace(m_drawn[i]);
                faint(i);
            }
            if (m_drawn[i].kind == Drawn::kControl)
                emptyRow(m_drawn[i]);
            for (std::size_t j = i + 1; j < m_drawn.size(); ++j) {
                runInto(m_drawn[i], m_drawn[j]);
                under(m_drawn[i], m_drawn[j]);
                outOfPanel(m_drawn[i], m_drawn[j]);
                seeThrough(m_drawn[i], m_drawn[j]);
            }
            keptClear(m_drawn[i]);
        }
        return m_faults;
    }

private:
    static Rect worldBox(const Node* node) {
        return toRoot(node, nullptr).apply(Rect(Point(), node->getContentSize()));
    }

    // The box of a text's lines as it lays them out (rows from its top).
    static Rect inkOf(const engine::LabelTTF* label) {
        const float height = label->getContentSize().height;
        const float lineHeight = engine::LabelFontSystem::getInstance().provider().lineHeight(
            label->getFontName(), label->getFontSize());
        Rect ink;
        bool any = false;
        for (const engine::LabelLine& line : label->getLines()) {
            if (line.width <= 0)
                continue;
            const float top = height - line.y;
            const Rect one(line.x, top - lineHeight, line.width, lineHeight);
            ink = any ? ink.unionWithRect(one) : one;
            any = true;
        }
        if (!any)
            return worldBox(label);
        return toRoot(label, nullptr).apply(ink);
    }

    void add(Drawn drawn, const Rect* clip) {
        if (clip) {
            drawn.clipped = true;
            drawn.clip = *clip;
        }
        m_drawn.push_back(std::move(drawn));
    }

    void addText(engine::LabelTTF* label, const std::string& path, Node* button, const Rect* clip) {
        if (!label || !label->isVisible() || label->getString().empty() || label->getDisplayedOpacity() == 0)
            return;
        Drawn text;
        text.node = label;
        text.path = path;
        text.kind = Drawn::kText;
        text.box = worldBox(label);
        text.ink = inkOf(label);
        text.button = button;
        text.text = label->getString();
        const engine::Colour3B colour = label->getDisplayedColor();
        text.luminance = luminance(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f);
        text.colour = colour;
        add(text, clip);
    }

    void addPicture(Node* node, const engine::Sprite* picture, const std::string& path, Node* button,
                    const Rect* clip) {
        if (!picture || !picture->getTexture() || node->getContentSize().width <= 0)
            return;
        Drawn drawn;
        drawn.node = node;
        drawn.path = path;
        drawn.box = worldBox(node);
        drawn.button = button;
        const Tone tone = pictureTone(picture);
        drawn.alpha = tone.alpha;
        drawn.luminance = tone.luminance;
        drawn.colour = tone.colour;
        if (drawn.alpha <= 0.02f)
            return;
        // A background: a nine-slice panel, or a picture drawn first in its
        // parent and about as large as the parent's box.
        Node* parent = node->getParent();
        const bool first = parent && !childrenOf(parent).empty() && childrenOf(parent).front() == node;
        const Rect parentBox = parent ? worldBox(parent) : Rect();
        drawn.panel = !button && drawn.box.size.width >= 120 && drawn.box.size.height >= 40 &&
                      (dynamic_cast<engine::Scale9Sprite*>(node) ||
                       (first && area(parentBox) > 0 && area(drawn.box) >= 0.8f * area(parentBox)));
        add(drawn, clip);
    }

    void collect(Node* node, const std::string& path, const Rect* clip) {
        if (!node->isVisible())
            return;
        const Rect box = worldBox(node);
        if (clip && isDrawn(node) && box.size.width > 0 && !overlap(box, *clip))
            return;
        // A figure of the world draws on a canvas far larger than its body.
        if (node != m_root && dynamic_cast<BaseSprite*>(node))
            return;
        std::vector<std::pair<std::size_t, Node*>> children;
        const std::vector<Node*> list = childrenOf(node);
        for (std::size_t i = 0; i < list.size(); ++i)
            children.emplace_back(i, list[i]);
        std::stable_sort(children.begin(), children.end(), [](const auto& a, const auto& b) {
            return a.second->getZOrder() < b.second->getZOrder();
        });
        const auto visitChildren = [&](bool behind, const Rect* inner) {
            for (const auto& [at, child] : children)
                if ((child->getZOrder() < 0) == behind)
                    collect(child, path + "/" + std::to_string(at), inner);
        };
        ButtonParts parts;
        if (node != m_root && buttonParts(node, &parts)) {
            Drawn control;
            control.node = node;
            control.path = path;
            control.kind = Drawn::kControl;
            control.box = box;
            control.text = parts.title ? parts.title->getString() : std::string();
            add(control, clip);
            if (parts.background && parts.background->isVisible()) {
                auto* nine = dynamic_cast<engine::Scale9Sprite*>(parts.background);
                addPicture(parts.background,
                           nine ? slicePicture(nine) : dynamic_cast<engine::Sprite*>(parts.background), path,
                           node, clip);
            }
            if (parts.title && parts.title->isVisible())
                addText(parts.title, path, node, clip);
            for (const auto& [at, child] : parts.content)
                collect(child, path + "/" + std::to_string(at), clip);
            return;
        }
        if (node != m_root &&
            (dynamic_cast<engine::EditBox*>(node) || className(node).find("EditBox") != std::string::npos)) {
            Drawn control;
            control.node = node;
            control.path = path;
            control.kind = Drawn::kControl;
            control.box = box;
            control.input = true;
            add(control, clip);
            return;
        }
        visitChildren(true, clip);
        if (node != m_root) {
            if (auto* label = dynamic_cast<engine::LabelTTF*>(node))
                addText(label, path, nullptr, clip);
            else if (auto* nine = dynamic_cast<engine::Scale9Sprite*>(node)) {
                addPicture(node, slicePicture(nine), path, nullptr, clip);
                return;
            } else if (auto* sprite = dynamic_cast<engine::Sprite*>(node))
                addPicture(node, sprite, path, nullptr, clip);
            else if (auto* bar = dynamic_cast<engine::ProgressTimer*>(node)) {
                addPicture(node, bar->getSprite(), path, nullptr, clip);
                return;
            }
        }
        Rect inner;
        const Rect* innerClip = clipWithin(node, clip, inner);
        visitChildren(false, innerClip);
    }

    // What of it is seen: its box within the view that clips it.
    static Rect seen(const Drawn& d, const Rect& r) { return d.clipped ? intersectionOf(r, d.clip) : r; }
    static Rect seenBox(const Drawn& d) { return seen(d, d.kind == Drawn::kText ? d.ink : d.box); }

    static bool shown(const Node* node, const Node* root) {
        for (const Node* at = node; at; at = at->getParent()) {
            if (!at->isVisible())
                return false;
            if (at == root)
                break;
        }
        return true;
    }

    static bool descends(const Node* node, const Node* from) {
        for (const Node* at = node; at; at = at->getParent())
            if (at == from)
                return true;
        return false;
    }

    std::string named(const Drawn& d) const {
        std::string name = className(d.button && d.kind != Drawn::kControl ? d.button : d.node);
        const std::string text = d.kind == Drawn::kPicture ? std::string() : d.text;
        if (!text.empty()) {
            std::string shownText = text;
            for (std::size_t at = shownText.find('\n'); at != std::string::npos;
                 at = shownText.find('\n', at + 2))
                shownText.replace(at, 1, "\\n");
            name += " \"" + shownText + "\"";
        }
        if (d.button && d.kind == Drawn::kPicture)
            name += "'s face";
        else if (d.button && d.kind == Drawn::kText)
            name += "'s caption";
        return (d.path.empty() ? std::string("root") : d.path) + " " + name;
    }

    void fault(const Drawn& d, const std::string& what) { m_faults.push_back(named(d) + ": " + what); }

    // A window's title: a text or picture centred at the top of the window,
    // not part of a button or a list. When the layout has one, one is shown.
    void title() {
        const Rect window = worldBox(m_root);
        if (window.size.width <= 0 || window.size.height <= 0 ||
            (window.size.width >= m_rules.frame.width - kSlack &&
             window.size.height >= m_rules.frame.height - kSlack))
            return;
        const float band = std::max(60.0f, 0.12f * window.size.height);
        std::vector<std::pair<Node*, std::string>> titles;
        std::vector<std::pair<Node*, std::string>> todo = {{m_root, ""}};
        while (!todo.empty()) {
            auto [at, path] = todo.back();
            todo.pop_back();
            ButtonParts parts;
            if (at != m_root && (buttonParts(at, &parts) || dynamic_cast<engine::ScrollView*>(at) ||
                                 dynamic_cast<BaseSprite*>(at) || dynamic_cast<engine::EditBox*>(at)))
                continue;
            auto* label = dynamic_cast<engine::LabelTTF*>(at);
            auto* sprite = dynamic_cast<engine::Sprite*>(at);
            // A hidden part (a page, a popup) holds no title of the window as
            // shown; a hidden title among its alternates is one.
            if (at != m_root && !at->isVisible() && !label && !sprite)
                continue;
            if (at != m_root && (label || (sprite && !dynamic_cast<engine::Scale9Sprite*>(at)))) {
                const Rect box = worldBox(at);
                if (std::fabs(box.getMidX() - window.getMidX()) <=
                        std::max(8.0f, 0.03f * window.size.width) &&
                    box.getMidY() >= window.getMaxY() - band && box.getMidY() <= window.getMaxY() &&
                    box.size.height <= 0.25f * window.size.height &&
                    box.size.width <= 0.6f * window.size.width)
                    titles.emplace_back(at, path);
                continue;
            }
            const std::vector<Node*> children = childrenOf(at);
            for (std::size_t i = 0; i < children.size(); ++i)
                todo.emplace_back(children[i], path + "/" + std::to_string(i));
        }
        if (titles.empty())
            return;
        for (const auto& [node, path] : titles) {
            if (!shown(node, m_root))
                continue;
            if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) {
                if (!label->getString().empty() && label->getDisplayedOpacity() > 0)
                    return;
            } else if (auto* sprite = dynamic_cast<engine::Sprite*>(node);
                       sprite && sprite->getTexture() && sprite->getTextureRect().size.width > 0 &&
                       sprite->getDisplayedOpacity() > 0)
                return;
        }
        Node* first = titles.front().first;
        std::string why = !shown(first, m_root) ? "hidden" : "empty";
        m_faults.push_back("root " + className(m_root) + ": opened without its title (" +
                           (titles.front().second.empty() ? std::string("root") : titles.front().second) +
                           " " + className(first) + " at " + boxText(worldBox(first)) + " is " + why + ")");
    }

    void oneLetterALine(const Drawn& d) {
        auto* label = static_cast<engine::LabelTTF*>(d.node);
        const auto& lines = label->getLines();
        if (lines.size() < 3)
            return;
        for (const engine::LabelLine& line : lines) {
            std::size_t glyphs = 0;
            for (char32_t c : engine::decodeUtf8(line.text))
                glyphs += c != U' ';
            if (glyphs > 1)
                return;
        }
        fault(d, "stands one letter a line (" + std::to_string(lines.size()) + " lines)");
    }

    // Two texts drawn on each other, or side by side on one line with less
    // than half a line between them, read as one; a text's shadow (the same
    // text a point or two aside) is one text, and the pieces of a rich text
    // are laid out by it.
    void runInto(const Drawn& a, const Drawn& b) {
        if (a.kind != Drawn::kText || b.kind != Drawn::kText || (a.button && b.button) ||
            (dynamic_cast<engine::LabelTTFEx*>(a.node) && dynamic_cast<engine::LabelTTFEx*>(b.node)))
            return;
        const Rect one = seenBox(a), two = seenBox(b);
        const float height = std::min(one.size.height, two.size.height);
        const float rows = std::min(one.getMaxY(), two.getMaxY()) - std::max(one.getMinY(), two.getMinY());
        const float gap = std::max(one.getMinX(), two.getMinX()) - std::min(one.getMaxX(), two.getMaxX());
        // A caption and its value stand a space apart ("Days signed: 5").
        const bool pair =
            isNumber(a.text) || isNumber(b.text) || a.text.back() == ':' || b.text.back() == ':';
        if (height <= 0 || rows < 0.25f * height || gap >= (pair ? 1.0f : 0.5f * height))
            return;
        if (a.text == b.text && std::fabs(one.getMinX() - two.getMinX()) <= 3 &&
            std::fabs(one.getMinY() - two.getMinY()) <= 3)
            return;
        fault(b, "at " + boxText(two) + ", runs into " + named(a) + " at " + boxText(one));
    }

    // A text with a picture drawn after it over a good part of it.
    void under(const Drawn& text, const Drawn& picture) {
        if (text.kind != Drawn::kText || picture.kind != Drawn::kPicture || picture.alpha < 0.5f ||
            (text.button && text.button == picture.button))
            return;
        const Rect ink = seenBox(text);
        const float covered = area(intersectionOf(ink, seenBox(picture)));
        // An opaque panel laid wholly over the text is a page shown over another: the text is put away.
        if (picture.panel && picture.alpha >= 0.9f && covered >= 0.99f * area(ink))
            return;
        if (area(ink) > 0 && covered >= 0.3f * area(ink))
            fault(text, "at " + boxText(ink) + ", lies under " + named(picture) + " at " +
                            boxText(seenBox(picture)));
    }

    // What lies on a panel (its middle within it, drawn after it) stays within it.
    void outOfPanel(const Drawn& panel, const Drawn& on) {
        if (!panel.panel || (on.button && on.kind != Drawn::kControl))
            return;
        const Rect back = seenBox(panel);
        const Rect box = seenBox(on);
        if (area(box) <= 0 || area(box) >= area(back) ||
            !back.containsPoint(Point(box.getMidX(), box.getMidY())))
            return;
        if (!inside(box, Rect(back.origin - Point(1, 1), Size(back.size.width + 2, back.size.height + 2))))
            fault(on, "at " + boxText(box) + ", stands out of the panel it lies on, " + named(panel) +
                          " at " + boxText(back));
    }

    // A text stands out of the panel it lies on: the last opaque panel drawn
    // before it under the middle of its lines is not nearly of its brightness
    // and hue (white on cream, dark brown on black read as nothing; green on
    // cream, as bright, still reads by its hue).
    void faint(std::size_t at) {
        const Drawn& text = m_drawn[at];
        if (text.button || text.luminance < 0 || !hasLetter(text.text))
            return;
        const Rect ink = seenBox(text);
        if (area(ink) <= 0)
            return;
        const Point middle(ink.getMidX(), ink.getMidY());
        for (std::size_t i = at; i-- > 0;) {
            const Drawn& back = m_drawn[i];
            if (back.kind == Drawn::kText || !seenBox(back).containsPoint(middle))
                continue;
            // A text on a control (a row's name on its row button) is read on the control's face.
            if (back.kind == Drawn::kControl || back.button)
                return;
            if (back.alpha < 0.9f)
                continue;
            if (!back.panel || back.luminance < 0)
                return;
            const float light = std::max(text.luminance, back.luminance);
            const float dark = std::min(text.luminance, back.luminance);
            const float dr = float(text.colour.r) - back.colour.r, dg = float(text.colour.g) - back.colour.g,
                        db = float(text.colour.b) - back.colour.b;
            if ((light + 0.05f) / (dark + 0.05f) < kLeastContrast &&
                std::sqrt(dr * dr + dg * dg + db * db) < kLeastColourDistance)
                fault(text, "at " + boxText(ink) + ", hardly seen on the panel it lies on, " + named(back));
            return;
        }
    }

    // A panel drawn over texts or controls drawn before it shows them
    // through unless its picture is opaque.
    void seeThrough(const Drawn& beneath, const Drawn& panel) {
        if (!panel.panel || panel.alpha >= 0.9f || beneath.kind == Drawn::kPicture)
            return;
        if (panel.node->getParent() && descends(beneath.node, panel.node->getParent()))
            return;
        const Rect back = seenBox(panel);
        const Rect box = seenBox(beneath);
        if (overlap(box, back) && area(intersectionOf(box, back)) >= 0.3f * area(box))
            fault(panel, "see-through (" + std::to_string(std::lround(panel.alpha * 100)) + "% opaque) at " +
                             boxText(back) + ", over " + named(beneath) + " at " + boxText(box));
    }

    // A number reads only beside its caption: a text or a picture on its
    // left on its line, above it in its column, or under it (a count on a
    // slot, a value on its bar).
    void number(const Drawn& value) {
        if (value.button || !isNumber(value.text))
            return;
        const Rect box = seenBox(value);
        // A number slid wholly out of the frame with its strip is put away, not shown.
        if (!overlap(box, Rect(Point(), m_rules.frame)))
            return;
        const float height = std::max(box.size.height, 8.0f);
        for (const Drawn& other : m_drawn) {
            if (&other == &value || other.panel)
                continue;
            if (other.kind == Drawn::kText && !hasLetter(other.text))
                continue;
            const Rect near = seenBox(other);
            const float rows =
                std::min(box.getMaxY(), near.getMaxY()) - std::max(box.getMinY(), near.getMinY());
            const float columns =
                std::min(box.getMaxX(), near.getMaxX()) - std::max(box.getMinX(), near.getMinX());
            // A caption may stand at the head of the line, a picture beside it.
            const bool left = rows >= 0.4f * height && near.getMaxX() <= box.getMinX() + height &&
                              (other.kind == Drawn::kText || box.getMinX() - near.getMaxX() <= 3 * height);
            const bool above = columns > 0 && near.getMinY() >= box.getMaxY() - height / 2 &&
                               near.getMinY() - box.getMaxY() <= 1.5f * height;
            const bool on =
                other.kind != Drawn::kText && near.containsPoint(Point(box.getMidX(), box.getMidY()));
            if (left || above || on)
                return;
        }
        fault(value, "at " + boxText(box) + ", a number without its caption beside it");
    }

    // A text written on a button that has a face but no caption of its own
    // (a row's name over its row button) is that button's caption: it stays
    // on the face, which is what a person takes for the button.
    void offItsFace(const Drawn& text) {
        // A count on a slot's corner is the slot's, as a badge's is the badge's.
        if (text.button || isNumber(text.text))
            return;
        const Rect ink = seenBox(text);
        const Point middle(ink.getMidX(), ink.getMidY());
        const Drawn* on = nullptr;
        for (const Drawn& control : m_drawn) {
            if (control.kind != Drawn::kControl || control.input || !control.text.empty() ||
                !seenBox(control).containsPoint(middle) || (on && area(control.box) >= area(on->box)))
                continue;
            for (const Drawn& face : m_drawn)
                if (face.kind == Drawn::kPicture && face.button == control.node && face.alpha >= 0.1f) {
                    on = &control;
                    break;
                }
        }
        if (on && !inside(ink, Rect(on->box.origin - Point(1, 1),
                                    Size(on->box.size.width + 2, on->box.size.height + 2))))
            fault(text, "at " + boxText(ink) + ", runs off the face of the button it is written on, " +
                            named(*on) + " at " + boxText(on->box));
    }

    // A row to press (a control far wider than high) says what it is: a text
    // is written on it.
    void emptyRow(const Drawn& row) {
        const Rect box = seenBox(row);
        if (row.input || box.size.height < 20 || box.size.width < 3 * box.size.height)
            return;
        for (const Drawn& text : m_drawn)
            if (text.kind == Drawn::kText &&
                box.containsPoint(Point(seenBox(text).getMidX(), seenBox(text).getMidY())))
                return;
        // A button with no face of its own (none drawn, or a clear one) laid over a strip drawn beneath it,
        // edge to edge, is that strip's place to tap, not a row of its own.
        bool clear = true, onStrip = false;
        for (const Drawn& d : m_drawn) {
            if (&d == &row)
                break;
            if (d.kind == Drawn::kPicture && d.button != row.node && d.alpha >= 0.1f &&
                inside(box, seenBox(d)) && seenBox(d).size.width - box.size.width <= 4)
                onStrip = true;
        }
        for (const Drawn& d : m_drawn)
            if (d.kind == Drawn::kPicture && d.button == row.node && d.alpha >= 0.1f)
                clear = false;
        if (clear && onStrip)
            return;
        fault(row, "at " + boxText(box) + ", a row with nothing written on it");
    }

    // Nothing of the HUD but its panels themselves lies under its head and target panels.
    void keptClear(const Drawn& d) {
        for (const ClearArea& area : m_rules.keepClear) {
            if (!area.owner || area.box.size.width <= 0 || !descends(area.owner, m_root) ||
                descends(d.node, area.owner) || (d.button && descends(d.button, area.owner)))
                continue;
            if (overlap(seenBox(d), area.box) && !inside(area.box, seenBox(d)))
                fault(d,
                      "at " + boxText(seenBox(d)) + ", lies under " + area.name + " at " + boxText(area.box));
        }
    }

    Node* m_root;
    const GeometryRules& m_rules;
    bool m_asShown;
    std::vector<Drawn> m_drawn;
    std::vector<std::string> m_faults;
};
} // namespace

std::vector<std::string> geometryFaults(engine::Node* root, const GeometryRules& rules) {
    Walk walk(root, rules);
    walk.visit(root, "");
    std::vector<std::string> faults = walk.faults();
    // A loaded layout shows its alternates at once and its texts before the
    // window fills them: of the rules over what a window draws, only its
    // texts' lines hold already.
    for (std::string& line : Reading(root, rules, false).faults())
        faults.push_back(std::move(line));
    return faults;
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
    std::vector<std::string> faults = walk.faults();
    for (std::string& line : Reading(window, rules).faults())
        faults.push_back(std::move(line));
    return faults;
}

std::vector<std::string> coveringFaults(engine::Node* window, engine::Node* scene) {
    std::vector<std::string> faults;
    if (!window || !scene)
        return faults;
    Reading reading(scene, GeometryRules{});
    const std::vector<Drawn>& drawn = reading.drawn();
    const auto seen = [](const Drawn& d) {
        const Rect r = d.kind == Drawn::kText ? d.ink : d.box;
        return d.clipped ? intersectionOf(r, d.clip) : r;
    };
    const auto within = [&window](const Drawn& d) {
        for (const Node* at = d.node; at; at = at->getParent())
            if (at == window)
                return true;
        return false;
    };
    std::size_t last = drawn.size();
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (within(drawn[i]))
            last = i;
    if (last == drawn.size())
        return faults;
    const Rect frame(Point(), GeometryRules{}.frame);
    for (std::size_t i = last + 1; i < drawn.size(); ++i) {
        const Drawn& over = drawn[i];
        if (within(over) || (over.kind == Drawn::kPicture && over.alpha < 0.5f))
            continue;
        const Rect top = intersectionOf(seen(over), frame);
        for (std::size_t j = 0; j <= last; ++j)
            if (within(drawn[j]) && overlap(top, seen(drawn[j]))) {
                faults.push_back(reading.nameOf(drawn[j]) + " of " + className(window) + ": at " +
                                 boxText(seen(drawn[j])) + ", under " + reading.nameOf(over) + " at " +
                                 boxText(top));
                break;
            }
    }
    return faults;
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
