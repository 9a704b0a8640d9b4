/*
 * Turns the own player's buff dictionary into HUD icons and, while the buff window is open, into a
 * line of rows with name, countdown and picture button. Buff events enter through onEvent, which
 * redraws the HUD, adds one row, refreshes one or rebuilds them all. init loads the window and
 * takes the list's container as the template; addAllBuff resets the row position and calls addBuff
 * for each buff, which copies fonts, places and sizes from that template. m_pUIBuff is set from
 * init until closeUI and tells the other methods whether a window is open.
 */
#include "manager/ui/uimain/Buff/UIBuffLogic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/custom/ui/CustomTime.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/map/NetBuffData.h"
#include "data/player/NetPlayerData.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Buff/UIBuff.h"

namespace {

// Icon ids that all show one shared picture.
constexpr int kSharedIcon = 5969;
constexpr int kSharedIconIds[] = {0, 5968, 5969, 5970, 5971, 5973, 5979, 5980, 5982, 5983};
constexpr float kHudIconWidth = 30;
constexpr int kRowsPerPage = 3;
constexpr int kPlayerBuffZOrder = -100;
// Language text id of the caption put before a buff's m_nBlood value in the description.
constexpr int kTextBuffValue = 38;

// Null when there is no own player data or it holds no dictionary; updateUIMainBuff and addAllBuff
// treat that like having no buffs.
engine::IntDictionary* ownBuffs() {
    const NetPlayerData* own = DataManager::getInstance()->m_pNetPlayerData.get();
    return own ? own->m_dicBuff.get() : nullptr;
}

NetBuffData* ownBuff(int buffId) {
    engine::IntDictionary* buffs = ownBuffs();
    return buffs ? buffs->objectForKeyAs<NetBuffData>(buffId) : nullptr;
}

struct BuffTexts {
    int iconId = 0;
    std::string name;
    std::string desc;
};

// Without a database the icon id stays 0, which xiuIcon turns into the shared picture, and both
// texts stay empty.
BuffTexts buffTexts(int buffId) {
    BuffTexts texts;
    if (DBManager* db = DBManager::getInstance())
        db->queryBuffIcon(buffId, texts.iconId, texts.name, texts.desc);
    return texts;
}

} // namespace

UIBuffLogic* UIBuffLogic::createBuffLogic() {
    return new UIBuffLogic();
}

UIBuffLogic::UIBuffLogic()
    : m_pRows(engine::Array::create()), m_pHudIcons(engine::Array::create()),
      m_pRowButtons(engine::Array::create()), m_pTimeLabels(engine::IntDictionary::create()) {
    // Listening starts with construction, not with the window, so the HUD icons follow buff
    // changes while the window is shut. The containers are made in the initializer list because
    // onEvent relies on them.
    const auto handler = static_cast<Events::EVENT_EXE>(&UIBuffLogic::onEvent);
    Events::EventInterface::PushCallbackEvent(Events::CE_UI_BUFFADD, this, handler);
    Events::EventInterface::PushCallbackEvent(Events::CE_UI_BUFFDEL, this, handler);
}

UIBuffLogic::~UIBuffLogic() {
    closeUI();
}

// Ids in the list give 5969, others pass through: 5970 becomes 5969, while 5972 is not listed and
// stays 5972.
int UIBuffLogic::xiuIcon(int iconId) {
    const bool shared =
        std::find(std::begin(kSharedIconIds), std::end(kSharedIconIds), iconId) != std::end(kSharedIconIds);
    return shared ? kSharedIcon : iconId;
}

void UIBuffLogic::showUI() {
    if (!m_pUIBuff)
        init();
}

void UIBuffLogic::init() {
    auto* window = dynamic_cast<UIBuff*>(CCBLoader::GetMe()->GetNode(UIBuff::kLayoutPath, this));
    // The cast also fails for a node of another type. m_pUIBuff then stays null, so the next
    // showUI tries to load again.
    if (!window) {
        engine::logAt(engine::LogLevel::Warning, "buff window layout %s did not load", UIBuff::kLayoutPath);
        return;
    }
    // Must be set before addAllBuff, which returns at once without a window.
    m_pUIBuff = window;
    if (UIMain_0316* hud = UIMain_0316::getInstance())
        hud->addChild(window);
    window->centerToParentWindow();
    window->setIsClickAndVisible(true, true);
    window->setUIBuffLogic(this);
    CustomScrollView* list = window->getScrollBuff();
    if (list) {
        // The list's container doubles as the template: its labels and button are models to copy
        // from, and the new rows become its children.
        list->setIsOnePage(true);
        m_pTemplateRow = dynamic_cast<UIScrollBuff*>(list->getContainer());
    }
    if (m_pTemplateRow) {
        m_pTemplateRow->setUIBuffLogic(this);
        uiset::shown(m_pTemplateRow->getBuffIconBtn(), false);
        for (engine::LabelTTF* label :
             {m_pTemplateRow->getBuffNameLabel(), m_pTemplateRow->getBuffTimeLabel()})
            if (label)
                label->setString("");
    }
    addAllBuff();
}

// Switches the countdowns off while their labels are still held, then empties the lookups and
// takes the rows out of the template. The loop runs over m_pRows, not over the parent's children,
// so removing a row does not disturb it.
void UIBuffLogic::forgetRows() {
    for (const auto& entry : m_pTimeLabels->entries())
        if (auto* label = dynamic_cast<CustomTimeLabel*>(entry.second))
            label->onVisible(false);
    m_pTimeLabels->removeAllObjects();
    m_pRowButtons->removeAllObjects();
    for (engine::Ref* row : m_pRows->data())
        static_cast<engine::Node*>(row)->removeFromParent();
    m_pRows->removeAllObjects();
}

// Does nothing without a window, so the destructor and OnReset can call it at any time. The rows
// go first, while the template is still held, and the reference to the window is released last.
void UIBuffLogic::closeUI() {
    if (!m_pUIBuff)
        return;
    forgetRows();
    m_pUIBuff->setIsClickAndVisible(false, true);
    m_pUIBuff->removeFromParent();
    m_pSelectedButton.reset();
    m_pTemplateRow.reset();
    m_pUIBuff.reset();
}

void UIBuffLogic::OnReset() {
    closeUI();
    // The HUD outlives the window, so its buff button and layer are switched off separately;
    // updateUIMainBuff turns them on again once there are buffs.
    if (UIMain_0316* hud = UIMain_0316::getInstance()) {
        if (hud->m_pbuffbtn)
            hud->m_pbuffbtn->setEnabled(false);
        uiset::shown(hud->m_pPlayerBuff.get(), false);
    }
}

// For an add event, nParam1[1] is the buff id and nParam1[0] chooses the action: 1 adds a row,
// another value refreshes the existing one. Both do nothing without a window, when the HUD redraw
// has already done the work. A delete event carries no id that is read here; the open window is
// rebuilt from the dictionary. The result is 1 in every case.
int UIBuffLogic::onEvent(Events::EventInfo& info) {
    if (info.eventID == Events::CE_UI_BUFFADD) {
        if (!m_pUIBuff)
            updateUIMainBuff();
        if (!info.executeParam)
            return 1;
        const int buffId = info.executeParam->nParam1[1];
        if (info.executeParam->nParam1[0] == 1)
            addBuff(buffId);
        else
            updatebuffUI(buffId);
    } else if (info.eventID == Events::CE_UI_BUFFDEL) {
        if (m_pUIBuff)
            addAllBuff();
        else
            updateUIMainBuff();
    }
    return 1;
}

void UIBuffLogic::updateUIMainBuff() {
    UIMain_0316* hud = UIMain_0316::getInstance();
    if (!hud)
        return;
    // The HUD's icon sprites are collected once and reused. Missing ones are skipped, so the array
    // can hold fewer than four.
    if (m_pHudIcons->count() == 0)
        for (engine::Sprite* icon : {hud->m_pbuffIcon1.get(), hud->m_pbuffIcon2.get(),
                                     hud->m_pbuffIcon3.get(), hud->m_pbuffIcon4.get()})
            if (icon)
                m_pHudIcons->addObject(icon);
    // All icons are hidden first, so slots left over when fewer buffs remain do not keep showing
    // an old one.
    for (engine::Ref* icon : m_pHudIcons->data())
        static_cast<engine::Node*>(icon)->setVisible(false);
    engine::IntDictionary* buffs = ownBuffs();
    CCSpriteButton* button = hud->m_pbuffbtn.get();
    if (!buffs || buffs->count() == 0) {
        if (button) {
            button->setEnabled(false);
            button->setVisible(false);
        }
        uiset::shown(hud->m_pPlayerBuff.get(), false);
        return;
    }
    if (button) {
        button->setEnabled(true);
        button->setVisible(true);
    }
    if (engine::Node* layer = hud->m_pPlayerBuff.get()) {
        layer->setVisible(true);
        layer->setZOrder(kPlayerBuffZOrder);
    }
    std::size_t i = 0;
    for (const int buffId : buffs->allKeys()) {
        // Buffs beyond the available icons are left off the HUD: with six buffs and four icons,
        // the last two keys are not drawn.
        if (i >= m_pHudIcons->count() || i >= static_cast<std::size_t>(kMaxHudIcons))
            break;
        auto* icon = static_cast<engine::Sprite*>(m_pHudIcons->objectAtIndex(i++));
        icon->setVisible(true);
        if (engine::Texture2D* texture = Utils::getTexture2DByIconID(xiuIcon(buffTexts(buffId).iconId)))
            icon->initWithTexture(texture);
        // Scales the picture to a width of 30: one 60 wide gets 0.5, one 20 wide gets 1.5.
        const float width = icon->getContentSize().width;
        // An icon without width keeps its scale.
        if (width > 0)
            icon->setScale(kHudIconWidth / width);
    }
}

void UIBuffLogic::showDescription(const std::string& text) {
    engine::ScrollView* view = m_pUIBuff ? m_pUIBuff->getScrollBuffDescribe() : nullptr;
    auto* content = view ? dynamic_cast<UIScrollBuffContent*>(view->getContainer()) : nullptr;
    if (content && content->getBuffDescribeLabel())
        content->getBuffDescribeLabel()->setString(text);
}

void UIBuffLogic::addAllBuff() {
    if (!m_pUIBuff)
        return;
    updateUIMainBuff();
    if (m_pTemplateRow && m_pTemplateRow->getBuffNode()) {
        // Starts again at the model's place, since addBuff moves this position on with each row.
        // Without the reset, a rebuild would place its rows after the old ones.
        m_nextRowPosition = m_pTemplateRow->getBuffNode()->getPosition();
        m_pTemplateRow->getBuffNode()->setVisible(false);
    }
    forgetRows();
    engine::IntDictionary* buffs = ownBuffs();
    if (!buffs || buffs->count() == 0) {
        showDescription("");
        uiset::shown(m_pUIBuff->getBuffTips(), true);
        return;
    }
    uiset::shown(m_pUIBuff->getBuffTips(), false);
    // Each call sizes the list from the full buff count, so the pages are already right for the
    // whole set at the first row.
    for (const int buffId : buffs->allKeys())
        addBuff(buffId);
}

void UIBuffLogic::addBuff(int buffId) {
    if (!m_pUIBuff || !m_pTemplateRow)
        return;
    engine::IntDictionary* buffs = ownBuffs();
    engine::Node* model = m_pTemplateRow->getBuffNode();
    CustomScrollView* list = m_pUIBuff->getScrollBuff();
    if (!buffs || !model || !list)
        return;
    // The count comes from the dictionary, not from the rows made so far, so the buff should be in
    // the dictionary before its row is added.
    const int n = static_cast<int>(buffs->count());
    const engine::Size cell = model->getContentSize();
    showDescription("");

    engine::ScrollView* describe = m_pUIBuff->getScrollBuffDescribe();
    const float describeWidth = describe ? describe->getViewSize().width : 0;
    int pages = 1;
    float width = list->getViewSize().width;
    // Rows that fit in less than the description's width stay on one page as wide as the view.
    // Otherwise the pages are rounded up to three rows each: 4 rows give (4 + 2) / 3 = 2 pages and
    // a width of six cells. The test for up to 2 also keeps a count of 0 from giving zero pages.
    if (n * cell.width >= describeWidth) {
        pages = n <= 2 ? 1 : (n + kRowsPerPage - 1) / kRowsPerPage;
        width = cell.width * kRowsPerPage * pages;
    }
    list->setPageNum(pages);
    list->reSetButtonEvent();
    list->setHideEvent(true);
    list->setContentSize(engine::Size(width, cell.height));
    list->setContentOffset(engine::Point(0, 0));
    engine::log("buffdic.cout====== %d==buffsize.width==%f=============", n, static_cast<double>(width));

    const BuffTexts texts = buffTexts(buffId);
    m_strDescription = texts.desc;
    NetBuffData* buff = ownBuff(buffId);

    engine::Node* row = engine::Node::create();
    row->setContentSize(cell);
    row->setAnchorPoint(model->getAnchorPoint());
    row->setPosition(m_nextRowPosition);
    m_pTemplateRow->addChild(row);
    m_pRows->addObject(row);

    if (engine::LabelTTF* model_time = m_pTemplateRow->getBuffTimeLabel()) {
        // A buff missing from the dictionary or with a negative time gets a label starting at 0.
        // The countdown is switched on only from 1 second up and while the window is visible.
        const int seconds = buff ? buff->m_nRemainTime : 0;
        if (CustomTimeLabel* time = CustomTimeLabel::create(std::max(0, seconds), model_time->getFontName(),
                                                            model_time->getFontSize())) {
            time->setColor(model_time->getColor());
            time->setPosition(model_time->getPosition());
            time->setAnchorPoint(model_time->getAnchorPoint());
            row->addChild(time);
            // Keyed by buff id so that updatebuffUI can find the countdown later.
            m_pTimeLabels->setObject(time, buffId);
            if (seconds >= 1 && m_pUIBuff->isVisible())
                time->onVisible(true);
        }
    }
    if (engine::LabelTTF* model_name = m_pTemplateRow->getBuffNameLabel()) {
        engine::LabelTTF* name =
            engine::LabelTTF::create(texts.name, model_name->getFontName(), model_name->getFontSize(),
                                     model_name->getContentSize(), model_name->getHorizontalAlignment());
        name->setPosition(model_name->getPosition());
        name->setColor(model_name->getColor());
        name->setAnchorPoint(model_name->getAnchorPoint());
        row->addChild(name);
    }
    // If no picture is found, the row still gets a plain button, so its buff can be selected.
    engine::Scale9Sprite* picture = Utils::getScale9SpriteByIconID(xiuIcon(texts.iconId));
    CustomControlButton* button =
        picture ? CustomControlButton::create(picture) : CustomControlButton::create();
    if (button) {
        if (CustomSpriteButton* model_button = m_pTemplateRow->getBuffIconBtn()) {
            button->setPosition(model_button->getPosition());
            button->setAnchorPoint(model_button->getAnchorPoint());
            button->setPreferredSize(model_button->getPreferredSize());
        }
        // The tag carries the buff id; the press handler and updatebuffUI read it back to find the
        // buff.
        button->setTag(buffId);
        button->addTargetWithActionForControlEvents(
            this, engine::controlSelector(&UIBuffLogic::onClickButtonCallBack_BuffBtn),
            engine::kControlEventTouchUpInside);
        m_pRowButtons->addObject(button);
        row->addChild(button);
    }
    // Rows run left to right: with cells 100 wide and a start at x = 10, they sit at 10, 110 and
    // 210.
    m_nextRowPosition.x += row->getContentSize().width;

    // Selects the first row as if it were pressed, which refills the description cleared above.
    // This happens after every added row, so an earlier selection moves back to the first.
    if (engine::Ref* first = m_pRowButtons->objectAtIndex(0))
        onClickButtonCallBack_BuffBtn(first, engine::kControlEventTouchUpInside);
    // Moves to the last page, without animation: two pages in a content 600 wide give an offset of
    // -300, three pages in 900 give -600.
    if (pages > 1)
        list->setContentOffset(engine::Point(-(list->getContentSize().width / static_cast<float>(pages)) *
                                                 static_cast<float>(pages - 1),
                                             0),
                               false);
    // The offset is view height minus content height, cut to a whole number: a view of 100 over a
    // content of 250.5 gives -150.
    if (describe)
        describe->setContentOffset(
            engine::Point(0, std::trunc(describe->getViewSize().height - describe->getContentSize().height)));
}

// Runs for real presses and is also called directly by addBuff and updatebuffUI to redraw the
// text. The button is remembered even if its buff is no longer in the dictionary; the description
// then stays as it was.
void UIBuffLogic::onClickButtonCallBack_BuffBtn(engine::Ref* sender, engine::ControlEvent /*event*/) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button)
        return;
    m_pSelectedButton = button;
    NetBuffData* buff = ownBuff(button->getTag());
    if (!buff)
        return;
    const BuffTexts texts = buffTexts(buff->m_nBuffID);
    // A buff without a description shows its name instead. A value other than 0 is appended after
    // a comma: caption "HP " and value 120 add ",HP 120".
    std::string text = texts.desc.empty() ? texts.name : texts.desc;
    if (buff->m_nBlood != 0) {
        const std::string caption =
            DBManager::getInstance() ? DBManager::getInstance()->queryLanguage(kTextBuffValue) : "";
        char value[256];
        std::snprintf(value, sizeof value, ",%s%d", caption.c_str(), buff->m_nBlood);
        text += value;
    }
    showDescription(text);
}

void UIBuffLogic::updatebuffUI(int buffId) {
    if (!m_pUIBuff)
        return;
    // The countdown is set only for a buff with time left and a visible window. The selected
    // description is redrawn regardless, because the buff's value may have changed too.
    NetBuffData* buff = ownBuff(buffId);
    if (buff && buff->m_nRemainTime > 0 && m_pUIBuff->isVisible())
        if (auto* time = m_pTimeLabels->objectForKeyAs<CustomTimeLabel>(buffId)) {
            time->setTime(buff->m_nRemainTime);
            time->onVisible(true);
        }
    auto* selected = dynamic_cast<engine::Node*>(m_pSelectedButton.get());
    if (selected && selected->getTag() == buffId)
        onClickButtonCallBack_BuffBtn(selected, engine::kControlEventTouchUpInside);
}
