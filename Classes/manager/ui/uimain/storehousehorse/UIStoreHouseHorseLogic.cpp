/*
 * Controls the mount stable: it loads the side windows, builds both scrolling lists from one
 * template row each, and answers the buttons. A refresh copies the mount keys of a list into a key
 * array, so a row number leads to a key and the key to a mount; a pressed row stores its number
 * and the popup buttons act on it. Requests go out through SocketOutputStream and don't alter the
 * lists themselves, which change when refresh is called. init has to run first, as it loads the
 * windows and makes the arrays the rest relies on.
 */
#include "manager/ui/uimain/storehousehorse/UIStoreHouseHorseLogic.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Packets/Shop/CGShopItemInfo.h"
#include "Packets/horse/HorseRequests.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/horse/HorseData.h"
#include "data/horse/HorseDataItem.h"
#include "data/horse/NetHorseData.h"
#include "data/player/NetPlayerData.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "manager/UIManager.h"
#include "manager/effect/EffectEquipColor.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/horse/HorseLogicSupport.h"

using horse_logic::iconFile;
using horse_logic::pictureFrame;
using horse_logic::setShown;
using horse_logic::setText;
using horse_logic::showLayer;

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/storehousehorse/UIStoreHouseHorseLogic";
// The same text as UISHHCarry::kLayoutPath; the two below likewise repeat their classes' paths, so
// keep them in step.
constexpr const char* kCarryLayout = "20130603/Files/StoreHouse/UISHHCarry.ccbi";
constexpr const char* kAttributeLayout = "20130603/Files/StoreHouse/UISHHAttribute.ccbi";
constexpr const char* kActiveLayout = "20130603/Files/StoreHouse/UISHHActive.ccbi";
constexpr const char* kRowNormal = "ui_wupin_zuoqicangku_01.png";
constexpr const char* kRowPressed = "ui_wupin_zuoqicangku_02.png";
constexpr const char* kUnlockNormal = "ui_tongyong_btn_19.png";
constexpr const char* kUnlockPressed = "ui_tongyong_btn_20.png";
const engine::Colour3B kRowColour(61, 26, 0);
constexpr engine::ControlState kAllStates[] = {engine::kControlStateNormal, engine::kControlStateHighlighted,
                                               engine::kControlStateDisabled};

// Runs the body and stops an exception here, so it doesn't travel on to the caller. What the body
// did before the throw stays done. A return inside the body leaves just the lambda, not the method
// around it.
template <class F> void guarded(const char* function, F&& body) {
    try {
        body();
    } catch (...) {
        // __LINE__ is this line whichever body threw, so the function name is what tells the
        // reports apart.
        MyAssert(kSource, __LINE__, function, "FALSE", "%s", "");
    }
}

void setTouches(engine::Node* node, bool on) {
    // The cast gives null for a null node and for one that isn't a Layer, and both are passed
    // over.
    if (auto* layer = dynamic_cast<engine::Layer*>(node))
        layer->setTouchEnabled(on);
}

// Gives 0 for a null array or an element that isn't an Integer, so a result of 0 can also mean no
// value. The index isn't compared with the count here; callers limit it beforehand.
int intAt(const engine::Array* array, int index) {
    auto* value = array ? dynamic_cast<engine::Integer*>(array->objectAtIndex(index)) : nullptr;
    return value ? value->getValue() : 0;
}

int arrayCount(const engine::Array* array) {
    return array ? static_cast<int>(array->count()) : 0;
}

engine::LabelTTF* rowLabel(const std::string& text) {
    engine::LabelTTF* label = engine::LabelTTF::create(text, UIStoreHouseHorseLogic::kRowFont,
                                                       UIStoreHouseHorseLogic::kRowFontSize);
    if (label)
        label->setColor(kRowColour);
    return label;
}

// A row or unlock button over the two frames; without either frame it has no background.
CustomControlButton* rowButton(engine::Node* label, const char* normal, const char* pressed) {
    engine::Scale9Sprite* up = engine::Scale9Sprite::createWithSpriteFrameName(normal);
    engine::Scale9Sprite* down = engine::Scale9Sprite::createWithSpriteFrameName(pressed);
    CustomControlButton* button = nullptr;
    // Both frames must be present. With one of them missing the button is still made, bare, with
    // the label as a plain child.
    if (up && down) {
        button = label ? CustomControlButton::create(label, up) : CustomControlButton::create(up);
        if (button) {
            button->setBackgroundSpriteForState(down, engine::kControlStateHighlighted);
            // The disabled state gets a sprite of its own from the pressed frame, so the two
            // states don't share one node.
            button->setBackgroundSpriteForState(engine::Scale9Sprite::createWithSpriteFrameName(pressed),
                                                engine::kControlStateDisabled);
        }
    } else {
        button = CustomControlButton::create();
        if (button && label)
            button->addChild(label);
    }
    // Without the zoom a pressed row keeps its size and doesn't grow over its neighbours.
    if (button)
        button->setZoomOnTouchDown(false);
    return button;
}

std::string levelText(int level) {
    return std::to_string(level) + Language::GetText(UIStoreHouseHorseLogic::kTextLevelUnit);
}

std::string bloodlineCaption() {
    return Language::GetText(UIStoreHouseHorseLogic::kTextBloodline) + ":";
}

// The point of a node in another node's space.
engine::Point pointIn(engine::Node* space, engine::Node* node) {
    // A position is measured in the parent's space, so it goes through world space to reach the
    // target. Without scaling, a node at (20, 30) in a parent with its origin at world (100, 0) is
    // at world (120, 30), and a target with its origin at (50, 0) sees it at (70, 30). Lacking a
    // parent or target, the position comes back unchanged.
    engine::Node* parent = node->getParent();
    if (!space || !parent)
        return node->getPosition();
    return space->convertToNodeSpace(parent->convertToWorldSpace(node->getPosition()));
}

// Shows a slot's picture (or the common background) and lets it take touches when filled.
void setSlot(engine::ControlButton* button, bool filled, int iconId) {
    if (!button)
        return;
    // Empty slots must not take touches, or a press would open the popup for nothing.
    button->setTouchEnabled(filled);
    // A filled slot whose picture can't be found also falls to the common background, but stays
    // touchable.
    engine::SpriteFrame* frame = filled ? pictureFrame(iconFile(iconId)) : nullptr;
    if (!frame)
        frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(
            UIStoreHouseHorseLogic::kEmptySlotFrame);
    if (!frame)
        return;
    for (engine::ControlState state : kAllStates)
        button->setBackgroundSpriteFrameForState(frame, state);
}

} // namespace

// The nodes of one list's template row and where created rows go.
struct UIStoreHouseHorseLogic::RowTemplate {
    // Null when the list's content wasn't found; refreshList then leaves at once.
    engine::Node* content = nullptr;
    // Holds the created nodes but not the template's own, so a refresh can remove all it contains.
    engine::Array* rowNodes = nullptr;
    CustomControlButton* button = nullptr;
    engine::Sprite* avatar = nullptr;
    engine::LabelTTF* name = nullptr;
    engine::LabelTTF* levelCaption = nullptr;
    engine::LabelTTF* level = nullptr;
    engine::LabelTTF* bloodlineCaption = nullptr;
    engine::LabelTTF* bloodline = nullptr;
    engine::LabelTTF* blank = nullptr;
    // Stays null for the carried list, which has no unlock row.
    CustomControlButton* unlock = nullptr;
    engine::SelControlHandler press = nullptr;
    // Set for the carried list, where a missing picture is logged.
    bool logMissingIcon = false;
};

// The result is autoreleased, so the caller has to keep it; the window does that through
// holdLogic. Null comes back if init reports failure.
UIStoreHouseHorseLogic* UIStoreHouseHorseLogic::createUIStoreHouseHorseLogic(UIStoreHouseHorse* window) {
    auto* logic = new UIStoreHouseHorseLogic();
    if (!logic->init(window)) {
        delete logic;
        return nullptr;
    }
    logic->autorelease();
    return logic;
}

UIStoreHouseHorseLogic::~UIStoreHouseHorseLogic() {
    // Empties the arrays before the fields themselves are released. An array is null if init
    // didn't get as far as making it.
    for (engine::Array* array :
         {m_pLeftRowNodes.get(), m_pCarryRowNodes.get(), m_pLeftKeys.get(), m_pCarryKeys.get()})
        if (array)
            array->removeAllObjects();
    if (m_pEquipColors)
        m_pEquipColors->removeAllObjects();
}

// Loads the windows first, then makes the arrays, hides the side windows and popups, and at last
// adds the quality frames to the equipment buttons, which need the attribute window. It returns
// true even if a window failed to load; that field stays null and the methods check for it.
bool UIStoreHouseHorseLogic::init(UIStoreHouseHorse* window) {
    // A plain pointer back: the window holds this object, so holding the window in turn would make
    // a cycle and neither would be freed.
    m_pUIStoreHouseHorse = window;
    // In a guard of its own, so that the arrays below get made even when loading throws.
    guarded("init", [this, window] {
        if (!window)
            return;
        const engine::Size size = window->getContentSize();
        UIManager* ui = UIManager::getInstance();
        // The cast gives null when the layout's root is of another type, and the carried window is
        // then left out.
        m_pUISHHCarry = dynamic_cast<UISHHCarry*>(CCBLoader::GetMe()->GetNode(kCarryLayout, this));
        if (m_pUISHHCarry) {
            if (CustomScrollView* scroll = m_pUISHHCarry->m_pScrollSHHCarry.get()) {
                m_pUIScrollSHHCarry = dynamic_cast<UIScrollSHHCarry*>(scroll->getContainer());
                if (m_pUIScrollSHHCarry)
                    m_pUIScrollSHHCarry->setUIStoreHouseHorseLogic(this);
            }
            ui->addUI(window, m_pUISHHCarry.get());
            // One stable width to the right: for a width of 480 the window is placed at x = 480,
            // beside the stable. The attribute window gets the same position.
            m_pUISHHCarry->setPosition(engine::Point(size.width, 0));
            m_pUISHHCarry->setUIStoreHouseHorseLogic(this);
        }
        if (CustomScrollView* scroll = window->m_pScrollSHHLeft01.get()) {
            m_pUIScrollSHHLeft01 = dynamic_cast<UIScrollSHHLeft01*>(scroll->getContainer());
            scroll->setDelegate(this);
            if (m_pUIScrollSHHLeft01)
                m_pUIScrollSHHLeft01->setUIStoreHouseHorseLogic(this);
        }
        m_pUISHHAttribute =
            dynamic_cast<UISHHAttribute*>(CCBLoader::GetMe()->GetNode(kAttributeLayout, this));
        if (m_pUISHHAttribute) {
            ui->addUI(window, m_pUISHHAttribute.get());
            m_pUISHHAttribute->setPosition(engine::Point(size.width, 0));
            m_pUISHHAttribute->setUIStoreHouseHorseLogic(this);
        }
        m_pUIInfoSkill =
            dynamic_cast<UIInfoSkill*>(CCBLoader::GetMe()->GetNode(UIInfoSkill::kLayoutPath, this));
        if (m_pUIInfoSkill) {
            ui->addUI(window, m_pUIInfoSkill.get());
            // Centred on x, and half its height below the middle: a stable of height 800 and a
            // window of height 300 give y = 400 - 150 = 250.
            m_pUIInfoSkill->setPosition(
                engine::Point(size.width / 2, size.height / 2 - m_pUIInfoSkill->getContentSize().height / 2));
            m_pUIInfoSkill->setVisible(false);
            m_pUIInfoSkill->setLogic(this);
            if (CustomScrollView* scroll = m_pUIInfoSkill->m_pScrollInfoSkill.get())
                m_pUIScrollInfoSkill = dynamic_cast<UIScrollInfoSkill*>(scroll->getContainer());
        }
        m_pUISHHActive = dynamic_cast<UISHHActive*>(CCBLoader::GetMe()->GetNode(kActiveLayout, this));
        if (m_pUISHHActive) {
            ui->addUI(window, m_pUISHHActive.get());
            const engine::Size popup = m_pUISHHActive->getContentSize();
            m_pUISHHActive->setPosition(
                engine::Point((size.width - popup.width) / 2, (size.height - popup.height) / 2));
            m_pUISHHActive->setUIStoreHouseHorseLogic(this);
        }
    });
    m_pLeftRowNodes = engine::Array::create();
    m_pCarryRowNodes = engine::Array::create();
    m_pLeftKeys = engine::Array::create();
    m_pCarryKeys = engine::Array::create();
    m_pEquipColors = engine::IntDictionary::create();
    hideView();
    guarded("init", [this] {
        for (int slot = 0; slot < UISHHAttribute::kEquipSlots; ++slot) {
            EffectEquipColor* frame = EffectEquipColor::createEffectEquipColor();
            if (!frame)
                continue;
            // Keys run from 1 to 4 for slots 0 to 3, and refreshSHHHorse looks them up in the same
            // way.
            m_pEquipColors->setObject(frame, slot + 1);
            engine::ControlButton* button =
                m_pUISHHAttribute ? m_pUISHHAttribute->m_pUIStorehouseHorseEquip[slot].get() : nullptr;
            if (button) {
                const engine::Size& size = button->getContentSize();
                frame->setPosition(engine::Point(size.width / 2, size.height / 2));
                button->addChild(frame);
            }
        }
    });
    return true;
}

void UIStoreHouseHorseLogic::scrollViewDidScroll(engine::ScrollView*) {}
void UIStoreHouseHorseLogic::scrollViewDidZoom(engine::ScrollView*) {}

void UIStoreHouseHorseLogic::initUI() {
    guarded("initUI", [this] {
        // The rows must exist before the list is rolled, and hideView comes last so the window
        // starts with its popups closed.
        refresh(kStabledKind);
        if (m_pUIStoreHouseHorse && m_pUIStoreHouseHorse->m_pScrollSHHLeft01)
            m_pUIStoreHouseHorse->m_pScrollSHHLeft01->rolling(DIR_ROLL_DOWN);
        hideView();
    });
}

void UIStoreHouseHorseLogic::refresh(int kind) {
    guarded("refresh", [this, kind] {
        if (kind == kStabledKind) {
            // Touches just a visible window, so a refresh doesn't open one the player has closed.
            // The rows are rebuilt either way.
            if (m_pUIStoreHouseHorse && m_pUIStoreHouseHorse->isVisible())
                m_pUIStoreHouseHorse->setIsClickAndVisible(true, true);
            refreshSHHLeft();
        } else if (kind == kCarriedKind) {
            if (m_pUISHHCarry && m_pUISHHCarry->isVisible())
                m_pUISHHCarry->setIsClickAndVisible(true, true);
            refreshSHHCarry();
        }
    });
}

int UIStoreHouseHorseLogic::listRows(int capacity, bool withUnlockRow) const {
    // The unlock row takes one row more than the capacity, held between kMinRows and kMaxRows. If
    // these were 5 and 20, capacity 3 would give 5 rows, 7 would give 8, and 20 would give 20 with
    // no unlock row.
    if (withUnlockRow)
        return capacity <= kMaxRows - 1 ? std::max(kMinRows, capacity + 1) : kMaxRows;
    return std::min(kMaxRows, std::max(kMinRows, capacity));
}

UIStoreHouseHorseLogic::RowTemplate UIStoreHouseHorseLogic::leftTemplate() const {
    RowTemplate row;
    if (UIScrollSHHLeft01* c = m_pUIScrollSHHLeft01.get()) {
        row.content = c;
        row.button = c->m_pSHHHorseBtn01.get();
        row.avatar = c->m_pSHHHorseAvatar.get();
        row.name = c->m_pSHHHorseName.get();
        row.levelCaption = c->m_pSHHHorseLevel0.get();
        row.level = c->m_pSHHHorseLevel.get();
        row.bloodlineCaption = c->m_pSHHHorseXueMai0.get();
        row.bloodline = c->m_pSHHHorseXueMai.get();
        row.blank = c->m_pSHHBlankFlag.get();
        row.unlock = c->m_pSHHHorseBarActiveBtn.get();
    }
    row.rowNodes = m_pLeftRowNodes.get();
    row.press = engine::controlSelector(&UIStoreHouseHorseLogic::onClickButtonCallBack_SHHHorseBtn01);
    return row;
}

UIStoreHouseHorseLogic::RowTemplate UIStoreHouseHorseLogic::carryTemplate() const {
    RowTemplate row;
    if (UIScrollSHHCarry* c = m_pUIScrollSHHCarry.get()) {
        row.content = c;
        row.button = c->m_pSHHCarryBtn01.get();
        row.avatar = c->m_pSHHCarryAvatar01.get();
        row.name = c->m_pSHHCarryName011.get();
        row.levelCaption = c->m_pSHHCarryLevel01.get();
        row.level = c->m_pSHHCarryLevel011.get();
        row.bloodlineCaption = c->m_pSHHCarryXueMai01.get();
        row.bloodline = c->m_pSHHCarryXueMai011.get();
        row.blank = c->m_pSHHCarryBlankFlag01.get();
    }
    row.rowNodes = m_pCarryRowNodes.get();
    row.press = engine::controlSelector(&UIStoreHouseHorseLogic::onClickButtonCallBack_SHHCarryBtn01);
    row.logMissingIcon = true;
    return row;
}

void UIStoreHouseHorseLogic::refreshSHHLeft() {
    guarded("refreshSHHLeft", [this] { refreshList(true); });
}

void UIStoreHouseHorseLogic::refreshSHHCarry() {
    guarded("refreshSHHCarry", [this] { refreshList(false); });
}

// Rebuilds one list from scratch: reads the mounts, removes the old created rows, fills the
// template and creates the rest, then resizes the content and resets the scroll view. The order
// matters, since rows are placed against the template before everything is shifted together.
void UIStoreHouseHorseLogic::refreshList(bool stabled) {
    HorseData* data = DataManager::getInstance()->getHorseData();
    const RowTemplate row = stabled ? leftTemplate() : carryTemplate();
    engine::Array* keys = stabled ? m_pLeftKeys.get() : m_pCarryKeys.get();
    if (!data || !row.content || !keys || !row.rowNodes)
        return;
    const int capacity =
        std::min(kMaxRows, stabled ? data->getStorageMaxNumber() : data->getPackageMaxNumber());
    engine::IntDictionary* mounts =
        data->getHorseData(static_cast<GoodsType>(stabled ? kStabledKind : kCarriedKind));
    // The keys fix the order of the rows until the next refresh; selectedHorse relies on the same
    // array.
    keys->removeAllObjects();
    if (mounts)
        for (int key : mounts->allKeys())
            keys->addObject(engine::Integer::create(key));
    (stabled ? m_nSelectedLeftRow : m_nSelectedCarryRow) = 0;
    // The template isn't in this array and stays in the content. The nodes have to leave the
    // content before the array is emptied, or old rows would remain on screen among the new ones.
    for (engine::Ref* node : row.rowNodes->data())
        if (auto* n = dynamic_cast<engine::Node*>(node))
            n->removeFromParent();
    row.rowNodes->removeAllObjects();

    for (int index = 0; index < capacity; ++index) {
        HorseDataItem* horse = nullptr;
        // Rows past the last mount keep a null horse and come out empty: with 3 mounts and a
        // capacity of 5, rows 3 and 4 are blank.
        if (mounts && index < arrayCount(keys))
            horse = mounts->objectForKeyAs<HorseDataItem>(intAt(keys, index));
        if (stabled)
            showSHHLeftItem(horse, index, false);
        else
            showshSHHCarry(horse, index);
    }
    // The unlock row follows the last slot: capacity 5 puts it at index 5. At kMaxRows there is
    // nothing more to unlock. With a capacity of 0 it lands on index 0, which is the template
    // itself.
    if (stabled && capacity <= kMaxRows - 1)
        showSHHLeftItem(nullptr, std::max(capacity, 0), true);

    // The content holds N rows, the first at its top.
    const int rows = listRows(capacity, stabled);
    const float h = row.button ? row.button->getContentSize().height : 0;
    const engine::Size old = row.content->getContentSize();
    const float height = rows * h;
    // Coordinates rise from the bottom, so a taller content has to push its children up to keep
    // row 0 at the top. Six rows of 80 need 480; from an old height of 400 each child moves up 80.
    // A later refresh with as many rows has a shift of 0, and fewer rows give a negative one.
    const float shift = height - old.height;
    if (engine::Array* children = row.content->getChildren())
        for (engine::Ref* ref : children->data())
            if (auto* child = dynamic_cast<engine::Node*>(ref))
                child->setPositionY(child->getPositionY() + shift);
    row.content->setContentSize(engine::Size(old.width, height));
    CustomScrollView* scroll =
        stabled ? (m_pUIStoreHouseHorse ? m_pUIStoreHouseHorse->m_pScrollSHHLeft01.get() : nullptr)
                : (m_pUISHHCarry ? m_pUISHHCarry->m_pScrollSHHCarry.get() : nullptr);
    if (!scroll)
        return;
    scroll->setPageNum(rows);
    scroll->setValidPageNum(rows);
    scroll->topContent();
    scrollViewDidScroll(scroll);
    scroll->setHideEvent(true);
    scroll->reSetButtonEvent();
}

void UIStoreHouseHorseLogic::showSHHLeftItem(HorseDataItem* horse, int row, bool unlockRow) {
    guarded("showSHHLeftItem", [this, horse, row, unlockRow] {
        const RowTemplate t = leftTemplate();
        // Index 0 reuses the template's nodes; the others get new ones, which the next refresh
        // removes.
        if (row == 0)
            fillTemplateRow(t, horse, unlockRow);
        else
            addCreatedRow(t, horse, row, unlockRow);
    });
}

void UIStoreHouseHorseLogic::showshSHHCarry(HorseDataItem* horse, int row) {
    guarded("showshSHHCarry", [this, horse, row] {
        const RowTemplate t = carryTemplate();
        if (row == 0)
            fillTemplateRow(t, horse, false);
        else
            addCreatedRow(t, horse, row, false);
    });
}

void UIStoreHouseHorseLogic::fillTemplateRow(const RowTemplate& row, HorseDataItem* horse, bool unlockRow) {
    engine::Node* six[] = {row.avatar,           row.name,      row.levelCaption,
                           row.bloodlineCaption, row.bloodline, row.level};
    // The template lives on from one refresh to the next, so each state is set both ways; a row
    // that held a mount before must be hidden and made untouchable again.
    if (row.button)
        setTouches(row.button, horse != nullptr);
    for (engine::Node* node : six)
        setShown(node, horse != nullptr);
    // A row has one of three looks: a mount, the empty-slot text, or the unlock button. Without a
    // mount it shows the text unless it is the unlock row.
    setShown(row.blank, !horse && !unlockRow);
    setShown(row.unlock, unlockRow);
    setTouches(row.unlock, unlockRow);
    if (!horse)
        return;
    int icon = 0;
    int bloodline = 0;
    std::string model;
    DBManager::getInstance()->queryHorse(horse->m_nModelID, &icon, &bloodline, &model);
    // A missing picture leaves the previous frame on the sprite.
    if (row.avatar)
        if (engine::SpriteFrame* frame = pictureFrame(iconFile(icon)))
            row.avatar->setDisplayFrame(frame);
    setText(row.name, horse->m_strName);
    setText(row.levelCaption, Language::GetText(kTextLevelCaption));
    setText(row.level, levelText(horse->m_nLevel));
    setText(row.bloodlineCaption, bloodlineCaption());
    setText(row.bloodline, Utils::getXueMaiName(bloodline));
}

void UIStoreHouseHorseLogic::addCreatedRow(const RowTemplate& row, HorseDataItem* horse, int index,
                                           bool unlockRow) {
    if (!row.button)
        return;
    // Row 3 with a button height of 80 lies 240 below the template.
    const float d = index * row.button->getContentSize().height;
    // Puts a node at the same spot as its template counterpart, lowered by the drop, and records
    // it. A node without a counterpart keeps its own position but is still recorded, so the next
    // refresh can remove it.
    auto place = [&row](engine::Node* node, engine::Node* like, float drop) {
        if (!node)
            return;
        if (like)
            node->setPosition(engine::Point(like->getPositionX(), like->getPositionY() - drop));
        row.content->addChild(node);
        row.rowNodes->addObject(node);
    };
    auto bottomLeft = [](engine::Node* node) {
        if (node)
            node->setAnchorPoint(engine::Point(0, 0));
        return node;
    };

    // Made and added first, so the labels and picture added later are drawn over it.
    if (CustomControlButton* button = rowButton(nullptr, kRowNormal, kRowPressed)) {
        const engine::Size size = row.button->getContentSize();
        button->setPreferredSize(size);
        button->setContentSize(size);
        // The press handler divides by 10: row 3 has tag 30 and gives 3 again. Change both
        // together.
        button->setTag(index * 10);
        button->setAnchorPoint(engine::Point(0, 0));
        // At the template's bottom-left corner, whatever its anchor.
        const engine::Point corner(row.button->getPositionX() - row.button->getAnchorPoint().x * size.width,
                                   row.button->getPositionY() - row.button->getAnchorPoint().y * size.height);
        // With a template at (200, 360), anchor (0.5, 0.5) and size 400 by 80, the corner is (0,
        // 320); row 2 is 160 lower, at (0, 160).
        button->setPosition(engine::Point(corner.x, corner.y - d));
        button->addTargetWithActionForControlEvents(this, row.press, engine::kControlEventTouchUpInside);
        button->setTouchEnabled(horse != nullptr);
        row.content->addChild(button);
        row.rowNodes->addObject(button);
    }

    if (unlockRow) {
        CustomControlButton* unlock =
            rowButton(rowLabel(Language::GetText(kTextUnlock)), kUnlockNormal, kUnlockPressed);
        if (!unlock || !row.unlock)
            return;
        const engine::Size size = row.unlock->getContentSize();
        unlock->setPreferredSize(size);
        unlock->setContentSize(size);
        // The unlock handler doesn't read the tag, so this factor of 100 needn't match the 10 of
        // the row buttons.
        unlock->setTag(index * 100);
        unlock->setAnchorPoint(row.unlock->getAnchorPoint());
        unlock->addTargetWithActionForControlEvents(
            this,
            engine::controlSelector(&UIStoreHouseHorseLogic::onClickButtonCallBack_SHHHorseBarActiveBtn),
            engine::kControlEventTouchUpInside);
        place(unlock, row.unlock, d);
        return;
    }
    if (!horse) {
        engine::LabelTTF* blank = rowLabel(Language::GetText(kTextEmptySlot));
        if (blank && row.blank)
            blank->setAnchorPoint(row.blank->getAnchorPoint());
        place(blank, row.blank, d);
        return;
    }

    int icon = 0;
    int bloodline = 0;
    std::string model;
    DBManager::getInstance()->queryHorse(horse->m_nModelID, &icon, &bloodline, &model);
    // A missing picture leaves the labels in place.
    if (engine::SpriteFrame* frame = pictureFrame(iconFile(icon))) {
        engine::Sprite* avatar = engine::Sprite::createWithSpriteFrame(frame);
        if (avatar && row.avatar) {
            const engine::Size want = row.avatar->getContentSize();
            const engine::Size have = avatar->getContentSize();
            // A 120 wide picture for a 90 wide avatar is scaled by 0.75. Width and height are
            // scaled apart, so the shape may change. A size of zero is left unscaled, as it can't
            // be divided by.
            if (have.width > 0 && have.height > 0) {
                avatar->setScaleX(want.width / have.width);
                avatar->setScaleY(want.height / have.height);
            }
            avatar->setAnchorPoint(row.avatar->getAnchorPoint());
        }
        place(avatar, row.avatar, d);
    } else if (row.logMissingIcon) {
        engine::log("icon is nothing ---%d", icon);
    }
    // The name keeps the label's default anchor, unlike the four texts after it, which are placed
    // by their bottom-left corner.
    place(rowLabel(horse->m_strName), row.name, d);
    place(bottomLeft(rowLabel(Language::GetText(kTextLevelCaption))), row.levelCaption, d);
    place(bottomLeft(rowLabel(levelText(horse->m_nLevel))), row.level, d);
    place(bottomLeft(rowLabel(bloodlineCaption())), row.bloodlineCaption, d);
    place(bottomLeft(rowLabel(Utils::getXueMaiName(bloodline))), row.bloodline, d);
}

HorseDataItem* UIStoreHouseHorseLogic::selectedHorse(bool stabled) const {
    HorseData* data = DataManager::getInstance()->getHorseData();
    engine::Array* keys = stabled ? m_pLeftKeys.get() : m_pCarryKeys.get();
    const int row = stabled ? m_nSelectedLeftRow : m_nSelectedCarryRow;
    // Catches a selection that doesn't fit the keys, such as row 0 of an empty list.
    if (!data || row < 0 || row >= arrayCount(keys))
        return nullptr;
    // The mount is looked up afresh by key rather than kept as a pointer that could go stale
    // between the refresh and the press.
    engine::IntDictionary* mounts =
        data->getHorseData(static_cast<GoodsType>(stabled ? kStabledKind : kCarriedKind));
    return mounts ? mounts->objectForKeyAs<HorseDataItem>(intAt(keys, row)) : nullptr;
}

// ---- Popups ----
void UIStoreHouseHorseLogic::hideView() {
    guarded("hideView", [this] {
        if (!m_pUIStoreHouseHorse)
            return;
        // The stable itself isn't hidden: this closes what opens on top of it or beside it.
        isShowSHHRightPopup(false);
        isShowSHHLeftPopup01(false);
        isShowSHHLeftPopup02(false);
        isShowSHHCarryPopup(false);
        isShowSHHMessge(false);
        isShowSHHCarry(false);
        isShowUISHHActive(false);
        if (m_pUIInfoSkill)
            m_pUIInfoSkill->setIsClickAndVisible(false, true);
    });
}

namespace {
void showPopup(engine::Node* popup, bool show) {
    if (!popup)
        return;
    popup->setVisible(show);
    // The scale has to go back to 1 when shown, since hiding set it to 0 and visibility alone
    // would leave the popup without size.
    popup->setScale(show ? 1.0f : 0.0f);
}
} // namespace

void UIStoreHouseHorseLogic::isShowSHHRightPopup(bool show) {
    showPopup(m_pUISHHAttribute ? m_pUISHHAttribute->m_pSHHRightPopup.get() : nullptr, show);
}

void UIStoreHouseHorseLogic::isShowSHHLeftPopup01(bool show) {
    engine::Node* popup = m_pUIStoreHouseHorse ? m_pUIStoreHouseHorse->m_pSHHLeftPopup1.get() : nullptr;
    showPopup(popup, show);
    if (show && popup && popup->getParent())
        UIManager::getInstance()->addUI(popup->getParent(), popup);
}

void UIStoreHouseHorseLogic::isShowSHHLeftPopup02(bool show) {
    engine::Node* popup = m_pUIStoreHouseHorse ? m_pUIStoreHouseHorse->m_pSHHLeftPopup2.get() : nullptr;
    showPopup(popup, show);
    if (show && popup && popup->getParent())
        UIManager::getInstance()->addUI(popup->getParent(), popup);
}

void UIStoreHouseHorseLogic::isShowSHHCarryPopup(bool show) {
    showPopup(m_pUISHHCarry ? m_pUISHHCarry->m_pSHHCarryPopup.get() : nullptr, show);
}

void UIStoreHouseHorseLogic::isShowSHHMessge(bool show) {
    if (m_pUISHHAttribute)
        m_pUISHHAttribute->setIsClickAndVisible(show, true);
}

void UIStoreHouseHorseLogic::isShowUISHHActive(bool show) {
    if (m_pUISHHActive)
        m_pUISHHActive->setIsClickAndVisible(show, true);
}

void UIStoreHouseHorseLogic::isShowSHHCarry(bool) {
    if (m_pUISHHCarry)
        m_pUISHHCarry->setIsClickAndVisible(false, true);
    // Keeps the flag in step with the hidden window; otherwise the next press of the carry button
    // would find it still set and not open the window.
    m_bCarryShown = false;
}

// ---- Requests ----
void UIStoreHouseHorseLogic::sendLookUp(int horseId) {
    guarded("sendLookUp", [horseId] {
        Packets::CGUIStoreHouseHorseLookUp request;
        const NetPlayerData* own = DataManager::getInstance()->m_pNetPlayerData.get();
        // Player id 0 goes out when the player's data isn't there. The answer is shown by
        // refreshSHHHorse.
        request.m_nPlayerID = own ? own->m_nPlayerID : 0;
        request.m_nHorseID = horseId;
        SocketOutputStream::SendPacket(&request);
    });
}

namespace {
void sendMove(const HorseDataItem* horse, int destination) {
    // No mount means no request; this happens when the selected row is past the last mount.
    if (!horse)
        return;
    Packets::CGUIStoreHouseHorseMove request;
    request.m_nHorseID = horse->m_nHorseID;
    request.m_nKind = static_cast<int8_t>(destination);
    SocketOutputStream::SendPacket(&request);
}
} // namespace

void UIStoreHouseHorseLogic::sendGetOut() {
    // The list read and the destination are opposites: taking out reads the stabled list and names
    // the carried kind. sendGetInt mirrors it.
    guarded("sendGetOut", [this] { sendMove(selectedHorse(true), kCarriedKind); });
}

void UIStoreHouseHorseLogic::sendGetInt() {
    guarded("sendGetInt", [this] { sendMove(selectedHorse(false), kStabledKind); });
}

void UIStoreHouseHorseLogic::sendActivate() {
    guarded("sendActivate", [] {
        Packets::CGAddHorseField request;
        request.m_nKind = kStableSlotKind;
        SocketOutputStream::SendPacket(&request);
    });
}

void UIStoreHouseHorseLogic::sendCGShopItemInfo(int itemId) {
    guarded("sendCGShopItemInfo", [itemId] {
        Packets::CGShopItemInfo request;
        request.m_nGoodsID = itemId;
        request.m_nFlag = 0;
        SocketOutputStream::SendPacket(&request);
    });
}

void UIStoreHouseHorseLogic::sendLookEquip(int slot) {
    guarded("sendLookEquip", [this, slot] {
        NetHorseData* horse = m_pNetHorseData.get();
        // The slot is checked against the equipment of the last look-up answer. Slots past its end
        // are empty, and with no answer held there is nothing to ask about.
        if (!horse || slot < 0 || slot >= arrayCount(horse->m_arrEquipID.get()))
            return;
        Events::EVENTPARAM param;
        param.nParam1[0] = horse->m_nValue1;
        param.nParam1[1] = intAt(horse->m_arrEquipID.get(), slot);
        param.nParam1[2] = intAt(horse->m_arrEquipValue.get(), slot);
        param.nParam1[3] = horse->m_nValue3;
        param.pParam[4] = m_pUIStoreHouseHorse;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_LOOKEQUIP, &param);
    });
}

void UIStoreHouseHorseLogic::refreshHorseSkill(int slot) {
    guarded("refreshHorseSkill", [this, slot] {
        NetHorseData* horse = m_pNetHorseData.get();
        if (!horse || !m_pUIInfoSkill || slot < 0 || slot >= arrayCount(horse->m_arrSkillID.get()))
            return;
        m_pUIInfoSkill->setIsClickAndVisible(true, true);
        std::string name;
        std::string description;
        int icon = 0;
        // Skill texts come from the local database, so no request is sent, whereas equipment
        // details are handed to another window through an event.
        DBManager::getInstance()->querySkillMsg(intAt(horse->m_arrSkillID.get(), slot), name, icon,
                                                description);
        if (!m_pUIScrollInfoSkill)
            return;
        setText(m_pUIScrollInfoSkill->m_pScrollInfoSkillName.get(), name);
        setText(m_pUIScrollInfoSkill->m_pScrollInfoSkillDescribe.get(), description);
        if (engine::SpriteFrame* frame = pictureFrame(iconFile(icon)))
            if (m_pUIScrollInfoSkill->m_pScrollInfoSkillIcon)
                m_pUIScrollInfoSkill->m_pScrollInfoSkillIcon->setDisplayFrame(frame);
    });
}

// ---- The look-up answer and the unlock popup ----
void UIStoreHouseHorseLogic::refreshSHHHorse(NetHorseData* horse) {
    guarded("refreshSHHHorse", [this, horse] {
        // Held until the next answer, since the slot buttons read equipment and skills from it
        // later. Storing null drops the old answer, and the slot popup's look-up button then finds
        // nothing.
        m_pNetHorseData = horse;
        if (!horse)
            return;
        isShowSHHMessge(true);
        UISHHAttribute* window = m_pUISHHAttribute.get();
        if (!window)
            return;
        DBManager* db = DBManager::getInstance();
        std::string name = horse->m_strName;
        if (name.empty())
            name = db->queryHorseName(horse->m_nValue2);
        setText(window->m_pUIStorehouseHorseRight2Name.get(), name);
        setText(window->m_pUIStorehouseHorseRight2Label1.get(), levelText(horse->m_nLevel));
        setText(window->m_pUIStorehouseHorseRight2Label2.get(), Utils::getXueMaiName(horse->m_nBloodline));
        // The seven values after the skill list, by label number 4..10.
        static constexpr int kLabelOf[UISHHAttribute::kValueLabels] = {4, 5, 8, 6, 9, 7, 10};
        // The values don't come in label order. Value 2 belongs to label 8, which is element 8 - 4
        // = 4; value 3 belongs to label 6, element 2.
        for (int value = 0; value < UISHHAttribute::kValueLabels; ++value)
            setText(window->m_pUIStorehouseHorseRight2Label[kLabelOf[value] - 4].get(),
                    std::to_string(horse->m_nBlockB[value]));
        const int equips = arrayCount(horse->m_arrEquipID.get());
        for (int slot = 0; slot < UISHHAttribute::kEquipSlots; ++slot) {
            // With 2 pieces of equipment, slots 0 and 1 are filled and slots 2 and 3 fall back to
            // the empty look.
            const bool filled = slot < equips;
            // Key slot + 1 matches the numbering given in init. An empty slot is reset to colour
            // 1, so the last mount's colour doesn't linger.
            if (auto* frame =
                    m_pEquipColors ? m_pEquipColors->objectForKeyAs<EffectEquipColor>(slot + 1) : nullptr)
                frame->setEquipColor(filled ? intAt(horse->m_arrEquipQuality.get(), slot) : 1);
            setSlot(window->m_pUIStorehouseHorseEquip[slot].get(), filled,
                    filled ? db->queryGoodBigIcon(intAt(horse->m_arrEquipID.get(), slot)) : 0);
        }
        const int skills = arrayCount(horse->m_arrSkillID.get());
        for (int slot = 0; slot < UISHHAttribute::kSkillSlots; ++slot) {
            int icon = 0;
            if (slot < skills)
                db->querySkillIcon(intAt(horse->m_arrSkillID.get(), slot), icon);
            setSlot(window->m_pUIStorehouseHorseskill[slot].get(), slot < skills, icon);
        }
    });
}

void UIStoreHouseHorseLogic::refreshSHHActive() {
    guarded("refreshSHHActive", [this] {
        UISHHActive* popup = m_pUISHHActive.get();
        HorseData* data = DataManager::getInstance()->getHorseData();
        if (!popup || !data)
            return;
        // The popup is about slot n + 1: with 5 slots open, both texts are filled with 6.
        const int n = data->getStorageMaxNumber();
        setText(popup->m_pSHHActiveItemNum.get(), Language::GetText(kTextUnlockItems, "%d", n + 1));
        setText(popup->m_pSHHActiveConfirm.get(), Language::GetText(kTextUnlockConfirm, "%d", n + 1));
        if (popup->m_pSHHActiveIcon)
            if (engine::SpriteFrame* frame =
                    pictureFrame(iconFile(DBManager::getInstance()->queryGoodBigIcon(kUnlockItem))))
                popup->m_pSHHActiveIcon->setDisplayFrame(frame);
        // Adds up stacks, so 3 in one place and 4 in another count as 7; items whose expire value
        // is 1 are left out.
        int owned = 0;
        GoodsData* goods = DataManager::getInstance()->getGoodsData();
        if (engine::IntDictionary* bag = goods ? goods->getGoods(GOODS_TYPE_PACKAGE) : nullptr)
            for (int key : bag->allKeys())
                if (auto* item = bag->objectForKeyAs<BaseGoods>(key))
                    if (item->getId() == kUnlockItem && item->getExpire() != 1)
                        owned += item->getCount();
        setText(popup->m_pSHHActiveGoodsNum.get(), std::to_string(owned));
        // Slot n + 1 asks for n + 1 items: with 5 slots open, 6 owned items enable the button and
        // 5 don't.
        if (popup->m_pSHHActiveConfirmBtn)
            popup->m_pSHHActiveConfirmBtn->setEnabled(n < owned);
    });
}

// ---- Buttons ----
void UIStoreHouseHorseLogic::placeRowPopup(engine::Node* popup, engine::Node* button, bool stablePopup) {
    if (!popup || !button)
        return;
    // The popup is placed in the space of the window it belongs to, so the button's point is
    // converted to that space first.
    engine::Node* space = stablePopup ? static_cast<engine::Node*>(m_pUIStoreHouseHorse)
                                      : static_cast<engine::Node*>(m_pUISHHCarry.get());
    const engine::Point at = pointIn(space, button);
    const engine::Size size = button->getContentSize();
    const float height = popup->getContentSize().height;
    float y = 0;
    if (stablePopup) {
        // The casts cut the result to a whole number, toward zero. For at.y = 300, a popup height
        // of 200 and a button height of 81 it is 140.5, so 140.
        y = static_cast<float>(static_cast<int>(at.y - height + size.height / 2));
        // Too near the bottom edge, the popup is placed one popup height further up. With at.y =
        // 100 and the same sizes the first result is -59, so y becomes 140.5.
        if (y <= 9)
            y = at.y + size.height / 2;
    } else {
        // The same idea without rounding and with 0 as the limit: at.y = 100, height 200 and a
        // button of 80 give -60, and adding the height back gives 140.
        y = at.y + size.height / 2 - height;
        if (y < 0)
            y += height;
    }
    // For rows anchored at their bottom-left corner this is the middle of the button.
    popup->setPosition(engine::Point(at.x + size.width / 2, y));
}

void UIStoreHouseHorseLogic::onClickButtonCallBack_SHHHorseBtn01(engine::Ref* sender, engine::ControlEvent) {
    guarded("onClickButtonCallBack_SHHHorseBtn01", [this, sender] {
        auto* button = dynamic_cast<engine::Node*>(sender);
        if (!button || !m_pUIStoreHouseHorse)
            return;
        // Created rows have tags 10, 20 and so on; integer division also turns a template tag from
        // -9 to 9 into row 0.
        m_nSelectedLeftRow = button->getTag() / 10;
        // With the carried window open a press offers to take the mount out, otherwise to look it
        // up.
        const bool takeOut = m_pUISHHCarry && m_pUISHHCarry->isVisible();
        engine::Node* popup = takeOut ? m_pUIStoreHouseHorse->m_pSHHLeftPopup2.get()
                                      : m_pUIStoreHouseHorse->m_pSHHLeftPopup1.get();
        if (takeOut)
            isShowSHHLeftPopup02(true);
        else
            isShowSHHLeftPopup01(true);
        placeRowPopup(popup, button, true);
    });
}

void UIStoreHouseHorseLogic::onClickButtonCallBack_SHHHorseBarActiveBtn(engine::Ref*, engine::ControlEvent) {
    isShowUISHHActive(true);
    refreshSHHActive();
}

void UIStoreHouseHorseLogic::onClickButtonCallBack_SHHCarryBtn(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_SHHCarryBtn", [this] {
        if (m_pUISHHCarry) {
            // Read before anything changes, because it decides both the action and the new flag.
            // From hidden with the flag false, the window is shown and the flag set; the next
            // press hides it and clears the flag.
            const bool wasHidden = !m_pUISHHCarry->isVisible();
            if (!wasHidden)
                m_pUISHHCarry->setIsClickAndVisible(false, true);
            else if (!m_bCarryShown)
                m_pUISHHCarry->setIsClickAndVisible(true, true);
            m_bCarryShown = wasHidden;
            refreshSHHCarry();
        }
        isShowSHHCarryPopup(false);
    });
}

void UIStoreHouseHorseLogic::onClickButtonCallBack_SHHCarryBtn01(engine::Ref* sender, engine::ControlEvent) {
    guarded("onClickButtonCallBack_SHHCarryBtn01", [this, sender] {
        auto* button = dynamic_cast<engine::Node*>(sender);
        if (!button || !m_pUISHHCarry)
            return;
        m_nSelectedCarryRow = button->getTag() / 10;
        isShowSHHCarryPopup(true);
        placeRowPopup(m_pUISHHCarry->m_pSHHCarryPopup.get(), button, false);
    });
}

void UIStoreHouseHorseLogic::onClickButtonCallBack_SHHLeftCloseBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pUIStoreHouseHorse)
        m_pUIStoreHouseHorse->setIsClickAndVisible(false, true);
}

void UIStoreHouseHorseLogic::onClickButtonCallBack_SHHLeftPopup1LookupBtn(engine::Ref*,
                                                                          engine::ControlEvent) {
    guarded("onClickButtonCallBack_SHHLeftPopup1LookupBtn", [this] {
        // The stored key is itself the id sent, so no mount object is needed. An out-of-range row,
        // as in an empty list, sends nothing.
        if (m_nSelectedLeftRow >= 0 && m_nSelectedLeftRow < arrayCount(m_pLeftKeys.get()))
            sendLookUp(intAt(m_pLeftKeys.get(), m_nSelectedLeftRow));
        isShowSHHLeftPopup01(false);
        // Opens at once without waiting for the answer, which refreshSHHHorse fills in later.
        isShowSHHMessge(true);
    });
}

void UIStoreHouseHorseLogic::onClickButtonCallBack_SHHLeftPopup1CloseBtn(engine::Ref*, engine::ControlEvent) {
    isShowSHHLeftPopup01(false);
}

void UIStoreHouseHorseLogic::onClickButtonCallBack_SHHLeftPopup2TakeBtn(engine::Ref*, engine::ControlEvent) {
    // Sends for the selected row and leaves the list as it is; the mount changes place on screen
    // at a later refresh.
    sendGetOut();
    isShowSHHLeftPopup02(false);
}

void UIStoreHouseHorseLogic::onClickButtonCallBack_SHHLeftPopup2CloseBtn(engine::Ref*, engine::ControlEvent) {
    isShowSHHLeftPopup02(false);
}

void UIStoreHouseHorseLogic::onClickButtonCallBack_SHHCarryPopupLoggingBtn(engine::Ref*,
                                                                           engine::ControlEvent) {
    sendGetInt();
    isShowSHHCarryPopup(false);
}

void UIStoreHouseHorseLogic::onClickButtonCallBack_SHHCarryPopupCloseBtn(engine::Ref*, engine::ControlEvent) {
    isShowSHHCarryPopup(false);
}

void UIStoreHouseHorseLogic::onClickButtonCallBack_SHHCarryCloseBtn(engine::Ref*, engine::ControlEvent) {
    isShowSHHCarry(false);
    isShowSHHCarryPopup(false);
}

void UIStoreHouseHorseLogic::onClickButtonCallBack_SHHRightCloseBtn(engine::Ref*, engine::ControlEvent) {
    isShowSHHMessge(false);
}

void UIStoreHouseHorseLogic::onClickButtonCallBack_SHHRightPopupLookupBtn(engine::Ref*,
                                                                          engine::ControlEvent) {
    isShowSHHRightPopup(false);
    // Both values were noted by pressSlot and outlast the hiding of the popup.
    if (m_bSlotPopupEquip)
        sendLookEquip(m_nSlotPopupIndex);
    else
        refreshHorseSkill(m_nSlotPopupIndex);
}

void UIStoreHouseHorseLogic::onClickButtonCallBack_SHHRightPopupCloseBtn(engine::Ref*, engine::ControlEvent) {
    isShowSHHRightPopup(false);
}

void UIStoreHouseHorseLogic::pressSlot(bool equip, int index, engine::Ref* sender) {
    guarded("pressSlot", [this, equip, index, sender] {
        auto* slot = dynamic_cast<engine::Node*>(sender);
        engine::Node* popup = m_pUISHHAttribute ? m_pUISHHAttribute->m_pSHHRightPopup.get() : nullptr;
        m_bSlotPopupEquip = equip;
        m_nSlotPopupIndex = index;
        if (!slot || !popup)
            return;
        isShowSHHRightPopup(true);
        engine::Point at = pointIn(m_pUISHHAttribute.get(), slot);
        const engine::Size size = popup->getContentSize();
        // Prefers a place below the slot: at y = 150 with a height of 200 the result is -50, so it
        // goes back to 150.
        at.y -= size.height;
        if (at.y < 0)
            at.y += size.height;
        // A point beyond the screen's width moves the popup left by its own width, for example
        // from 1000 to 850 with a screen of 960 and a popup of 150.
        if (at.x > engine::Director::getInstance()->getWinSize().width)
            at.x -= size.width;
        popup->setPosition(at);
    });
}

// Makes one handler per slot button, since each is bound by name. The index counts from 0 while
// the names count from 1.
#define SHH_SLOT(Name, Equip, Index)                                                                         \
    void UIStoreHouseHorseLogic::onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent) {   \
        pressSlot(Equip, Index, sender);                                                                     \
    }
// Skill and equipment indices both start at 0, so the boolean is what tells the first skill from
// the first piece of equipment.
SHH_SLOT(UIStorehouseHorseskill1, false, 0)
SHH_SLOT(UIStorehouseHorseskill2, false, 1)
SHH_SLOT(UIStorehouseHorseskill3, false, 2)
SHH_SLOT(UIStorehouseHorseskill4, false, 3)
SHH_SLOT(UIStorehouseHorseskill5, false, 4)
SHH_SLOT(UIStorehouseHorseskill6, false, 5)
SHH_SLOT(UIStorehouseHorseskill7, false, 6)
SHH_SLOT(UIStorehouseHorseskill8, false, 7)
SHH_SLOT(UIStorehouseHorseEquip1, true, 0)
SHH_SLOT(UIStorehouseHorseEquip2, true, 1)
SHH_SLOT(UIStorehouseHorseEquip3, true, 2)
SHH_SLOT(UIStorehouseHorseEquip4, true, 3)
#undef SHH_SLOT

void UIStoreHouseHorseLogic::onClickButtonCallBack_SHHActiveConfirmBtn(engine::Ref*, engine::ControlEvent) {
    isShowUISHHActive(false);
    // refreshSHHActive disables the button while the items are too few, so no count is checked
    // here.
    sendActivate();
}

void UIStoreHouseHorseLogic::onClickButtonCallBack_SHHActiveBuyBtn(engine::Ref*, engine::ControlEvent) {
    isShowUISHHActive(false);
    // Asks about the same item that refreshSHHActive counts.
    sendCGShopItemInfo(kUnlockItem);
}

void UIStoreHouseHorseLogic::onClickButtonCallBack_SHHActiveCloseBtn(engine::Ref*, engine::ControlEvent) {
    isShowUISHHActive(false);
}

void UIStoreHouseHorseLogic::onClickButtonCallBack_SkillInfoCloseBtn(engine::Ref*, engine::ControlEvent) {
    // Hides the window with its last text still in place; refreshHorseSkill writes over it on the
    // next use.
    if (m_pUIInfoSkill)
        m_pUIInfoSkill->setIsClickAndVisible(false, true);
}
