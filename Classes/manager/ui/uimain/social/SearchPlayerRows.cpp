/*
 * Builds and colours the list of found players for a search window. The role id links the parts:
 * fill() puts it on each button as the tag and uses it as the key for that row's labels, and
 * select() compares the two. Call clear() before filling again, since fill() starts at the top
 * without removing old rows, and call finish() afterwards because it measures the rows already
 * added.
 */
#include "manager/ui/uimain/social/SearchPlayerRows.h"

#include <algorithm>
#include <string>

#include "Packets/Social/SocialRecords.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "engine/base/Array.h"
#include "manager/UIManager.h"
#include "manager/ui/NodeSetters.h"

namespace {
constexpr int kLevelText = 2965;
const engine::Colour3B kPickedColour(0, 255, 0);

} // namespace

SearchPlayerRows::SearchPlayerRows() : m_pLabels(engine::IntDictionary::create()) {}

void SearchPlayerRows::setUpInputBox(CustomEditBox* box, bool clear) {
    if (!box)
        return;
    box->setInputFlag(engine::kEditBoxInputFlagSensitive);
    box->setInputMode(engine::kEditBoxInputModeAny);
    box->setFontColor(engine::Colour3B(152, 249, 217));
    box->setTextAlignment(engine::kTextAlignmentCenter);
    if (clear)
        box->setText("");
}

std::string SearchPlayerRows::typedText(CustomEditBox* box) {
    if (!box)
        return std::string();
    // While typing, the return key's own path commits the text to the box.
    if (box->isEditing())
        box->insertText("\n", 1);
    return box->getText();
}

void SearchPlayerRows::clear(engine::Node* container) {
    // Drops the reference too, so a button from the old results is neither kept alive nor reported
    // as picked.
    m_pSelected.reset();
    if (m_pLabels)
        m_pLabels->removeAllObjects();
    if (container)
        container->removeAllChildrenWithCleanup(true);
}

CustomControlButton* SearchPlayerRows::fill(CustomScrollView* scroll, engine::Node* container,
                                            const Packets::SearchPlayerList& list, const LoadRow& load) {
    CustomControlButton* first = nullptr;
    if (!scroll || !container)
        return nullptr;
    const float viewHeight = scroll->getViewSize().height;
    int index = 0;
    for (const auto& player : list.m_players.m_list) {
        SearchPlayerRow* row = load();
        // The row interface is not itself a node, so this casts across to the node side of the
        // object. A null row also gives null here and is skipped.
        auto* node = dynamic_cast<engine::Node*>(row);
        if (!node)
            continue;
        container->addChild(node);
        const float height = node->getContentSize().height;
        // Positions count down from the view's top edge. With a view 300 high and rows of 60, the
        // first row sits at y 240 and the second at 180. A skipped row does not advance the index,
        // so it leaves no gap.
        node->setPosition(engine::Point(0, viewHeight - (index + 1) * height));
        ++index;
        if (CustomControlButton* button = row->getButton()) {
            button->setTag(player.m_nRoleID);
            if (!first)
                first = button;
        }
        uiset::text(row->getNameLabel(), player.m_strName);
        uiset::text(row->getLevelLabel(), std::to_string(player.m_nLevel) + Language::GetText(kLevelText));
        uiset::text(row->getOccupationLabel(), Utils::getFactionName(player.m_nSect));
        // Read while the label still has its layout colour, before select() can turn it green;
        // select() later restores this colour.
        if (engine::LabelTTF* level = row->getLevelLabel())
            m_defaultColour = level->getColor();
        engine::Array* labels = engine::Array::create();
        // Absent labels are left out, so an array may hold fewer than three.
        for (engine::LabelTTF* label : {row->getNameLabel(), row->getLevelLabel(), row->getOccupationLabel()})
            if (label)
                labels->addObject(label);
        m_pLabels->setObject(labels, player.m_nRoleID);
    }
    return first;
}

void SearchPlayerRows::finish(CustomScrollView* scroll, engine::Node* container, std::size_t rows) {
    if (!scroll)
        return;
    if (container && rows > 0) {
        float rowHeight = 0;
        // The tallest child sets the height for all rows.
        for (std::size_t i = 0; i < container->getChildrenCount(); ++i)
            rowHeight = std::max(rowHeight, container->getChildAt(i)->getContentSize().height);
        const engine::Size view = scroll->getViewSize();
        // Ten rows of 60 in a view of 300 give a height of 600; three rows need only 180, so the
        // height stays 300.
        scroll->setContentSize(
            engine::Size(view.width, std::max(view.height, static_cast<float>(rows) * rowHeight)));
    }
    scroll->setContentOffset(scroll->minContainerOffset(), false);
    scroll->updateInset();
    UIManager::getInstance()->addUI(scroll->getParent(), scroll);
}

bool SearchPlayerRows::select(engine::Control* button) {
    // Null also returns false, and the current pick and colours stay untouched.
    if (!button || button == m_pSelected.get())
        return false;
    for (const auto& entry : m_pLabels->entries()) {
        auto* labels = dynamic_cast<engine::Array*>(entry.second);
        // With tag 7, the labels stored under 7 turn green and all others return to the default,
        // which also clears the previous pick.
        const engine::Colour3B& colour = entry.first == button->getTag() ? kPickedColour : m_defaultColour;
        for (std::size_t i = 0; labels && i < labels->count(); ++i)
            if (auto* label = dynamic_cast<engine::LabelTTF*>(labels->objectAtIndex(i)))
                label->setColor(colour);
    }
    m_pSelected = button;
    return true;
}
