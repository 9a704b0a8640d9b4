/*
 * Reads a property list into a column of parent buttons, each with a panel of child buttons, and
 * opens or closes the panels on clicks. initTree builds everything once and keeps buttons and
 * panels in two arrays under the same index, which is also the parent's tag. A click finds its
 * panel by that tag and then places the whole column anew from closedY. Buttons and panels lie in
 * one layer inside m_container, so their positions can be compared directly.
 */
#include "common/custom/ui/CustomTree.h"

#include <list>

#include "common/custom/CreateWith.h"
#include "common/custom/ui/Scale9Sprite.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/io/PropertyList.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kButtonFont = "Marker Felt";
constexpr float kButtonFontSize = 30;
constexpr const char* kButtonBackground = "20130603/Resources/gap_transparent1x1.png";
// Lets the loops below run zero times when a dictionary is missing or a value has another type.
const std::list<engine::Dictionary::Entry> kNoEntries;

// The clear background; without the picture an empty nine-slice looks the same.
Scale9Sprite* clearBackground() {
    if (Scale9Sprite* sprite = Scale9Sprite::create(kButtonBackground))
        return sprite;
    return Scale9Sprite::create();
}

std::string titleOf(engine::Ref* sender) {
    // A sender that is no control button, or has no title, gives an empty string.
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    engine::String* title = button ? button->getCurrentTitle() : nullptr;
    return title ? title->getString() : std::string();
}

} // namespace

CustomTree* CustomTree::createWithPlist(const std::string& file) {
    return createWith<CustomTree>([&](CustomTree* tree) { return tree->initTree(file); });
}

CustomTree::~CustomTree() = default;

bool CustomTree::initTree(const std::string& file) {
    if (!engine::Layer::init())
        return false;
    m_parentButtons.reset(engine::Array::create());
    m_childPanels.reset(engine::Array::create());
    engine::Dictionary* root = engine::PropertyList::dictionaryFromFile(file);
    if (!root || root->count() == 0)
        return false;
    // Only an unreadable or empty root fails; a root without "frames" still makes a tree, with no
    // rows.
    engine::Dictionary* frames = root->objectForKeyAs<engine::Dictionary>("frames");

    m_container = engine::Layer::create();
    m_container->ignoreAnchorPointForPosition(false);
    m_container->setAnchorPoint(engine::Point(0, 0));
    m_container->setContentSize(engine::Size(kViewWidth, kViewHeight));
    m_childIndent = kChildIndent;
    engine::Layer* parents = engine::Layer::create();

    int i = 0;
    for (const auto& [parentTitle, value] : frames ? frames->entries() : kNoEntries) {
        engine::log("dddddd %s", parentTitle.c_str());
        engine::ControlButton* parent =
            standardButtonWithTitle(parentTitle, &CustomTree::onClickParenControlButtonCallBack);
        m_parentButtons->addObject(parent);
        // The anchor is at mid-height, so this places the row's centre: with buttons 40 high, rows
        // lie at 350, 310, 270.
        parent->setPosition(0, kViewHeight - i * parent->getContentSize().height);
        parents->addChild(parent, 0, i);

        engine::Layer* panel = engine::Layer::create();
        float panelHeight = 0, panelWidth = 0;
        int j = 0;
        auto* children = dynamic_cast<engine::Dictionary*>(value);
        for (const auto& entry : children ? children->entries() : kNoEntries) {
            auto* childTitle = dynamic_cast<engine::String*>(entry.second);
            engine::ControlButton* child =
                standardButtonWithTitle(childTitle ? childTitle->getString() : std::string(),
                                        &CustomTree::onClickChildControlButtonCallBack);
            const engine::Size& size = child->getContentSize();
            // Children stack upwards, so the first one listed is the lowest. Three of height 40
            // are centred at 0, 40 and 80 in a panel 120 high; the top one ends at 100, half a
            // button below the panel's top.
            child->setPosition(0, j * size.height);
            panelHeight += size.height;
            panelWidth = size.width;
            // The child's index within its panel plus ten times the parent's; not an index into
            // the arrays.
            panel->addChild(child, 0, j + 10 * i);
            ++j;
        }
        panel->setContentSize(engine::Size(panelWidth, panelHeight));
        panel->ignoreAnchorPointForPosition(false);
        // Anchored at the top, the panel hangs down from its parent's centre. The half button left
        // free above the top child is the parent's lower half, so the two meet without a gap.
        panel->setAnchorPoint(engine::Point(0, 1));
        panel->setPosition(float(m_childIndent), parent->getPositionY());
        setLayerVisibleAndTouch(panel, false);
        m_childPanels->addObject(panel);
        parents->addChild(panel);
        engine::log("w==%f,h==%f", panelWidth, panelHeight);
        ++i;
    }
    // Row 0 is centred on the container's top edge; half a button down brings it fully inside.
    // With height 40 its centre moves from 350 to 330.
    if (engine::ControlButton* first = parentButton(0))
        parents->setPositionY(-first->getContentSize().height * 0.5f);
    m_container->addChild(parents);

    m_viewSize = engine::Size(kViewWidth, kViewHeight);
    m_scrollView = engine::ScrollView::create(m_viewSize, m_container);
    m_scrollView->updateInset();
    m_scrollView->setDirection(engine::ScrollViewDirection::Vertical);
    addChild(m_scrollView);
    return true;
}

engine::ControlButton*
CustomTree::standardButtonWithTitle(const std::string& title,
                                    void (CustomTree::*handler)(engine::Ref*, engine::ControlEvent)) {
    engine::LabelTTF* label = engine::LabelTTF::create(title, kButtonFont, kButtonFontSize);
    label->setColor(engine::Colour3B::WHITE);
    engine::ControlButton* button = engine::ControlButton::create(label, clearBackground());
    button->setBackgroundSpriteForState(clearBackground(), engine::kControlStateHighlighted);
    button->setTitleColorForState(engine::Colour3B::WHITE, engine::kControlStateHighlighted);
    button->setAnchorPoint(engine::Point(0, 0.5f));
    button->addTargetWithActionForControlEvents(this, engine::controlSelector(handler),
                                                engine::kControlEventTouchUpInside);
    return button;
}

void CustomTree::setLayerVisibleAndTouch(engine::Node* layer, bool visible) {
    if (!layer)
        return;
    // This flag is also the open state: the parent's click handler reads it back to decide between
    // opening and closing.
    layer->setVisible(visible);
    layer->setScale(visible ? 1.0f : 0.0f);
}

engine::ControlButton* CustomTree::parentButton(std::size_t index) const {
    return m_parentButtons ? dynamic_cast<engine::ControlButton*>(m_parentButtons->objectAtIndex(index))
                           : nullptr;
}

engine::Layer* CustomTree::childPanel(std::size_t index) const {
    return m_childPanels ? dynamic_cast<engine::Layer*>(m_childPanels->objectAtIndex(index)) : nullptr;
}

// Takes all rows to be as high as this one, and gives the same place as initTree: index 3 at
// height 40 is 350 - 120 = 230.
float CustomTree::closedY(std::size_t index) const {
    engine::ControlButton* button = parentButton(index);
    const float height = button ? button->getContentSize().height : 0;
    return m_container->getContentSize().height - float(index) * height;
}

void CustomTree::onClickParenControlButtonCallBack(engine::Ref* sender, engine::ControlEvent event) {
    (void)event;
    auto* clicked = dynamic_cast<engine::ControlButton*>(sender);
    if (!clicked || !m_container)
        return;
    const int tag = clicked->getTag();
    engine::log("Paren click %s|| tag = %d", titleOf(sender).c_str(), tag);
    // The tag indexes both arrays, so it is checked while still signed, before the conversion.
    if (tag < 0 || std::size_t(tag) >= m_parentButtons->count())
        return;
    const std::size_t opened = std::size_t(tag);
    clicked->setPosition(0, closedY(opened));

    engine::Layer* panel = childPanel(opened);
    // Must be read before the loop, which changes the visibility of the panels.
    const bool wasOpen = panel && panel->isVisible();
    // Closing, or a parent without a panel, moves no rows: they all return to their closed places.
    const float shift = wasOpen || !panel ? 0 : panel->getContentSize().height;
    for (std::size_t k = 0; k < m_parentButtons->count(); ++k) {
        engine::ControlButton* parent = parentButton(k);
        engine::Layer* kPanel = childPanel(k);
        // Only rows below the clicked one make room. With buttons 40 high and a 120 high panel
        // open under row 0, row 1 goes from 310 to 190 and its upper edge touches the lowest
        // child.
        const float y = closedY(k) - (k > opened ? shift : 0);
        parent->setPosition(0, y);
        if (kPanel) {
            kPanel->setPosition(float(m_childIndent), y);
            // Every panel but the clicked one is hidden, which keeps at most one open; if the
            // clicked one was open, it is hidden as well.
            setLayerVisibleAndTouch(kPanel, !wasOpen && k == opened);
        }
    }
}

void CustomTree::onClickChildControlButtonCallBack(engine::Ref* sender, engine::ControlEvent event) {
    (void)event;
    engine::log("Child clcik %s", titleOf(sender).c_str());
    if (auto* node = dynamic_cast<engine::Node*>(sender))
        engine::log("click tag = %d", node->getTag());
}
