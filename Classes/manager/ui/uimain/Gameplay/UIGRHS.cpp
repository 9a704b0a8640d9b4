/*
 * Drives a window of five target cells and the task offered with them. Creating the controller
 * fills what stays fixed, namely the cells' stars, pictures and names and the hidden description
 * popup; setContent then stores the task's values, fills the labels and shows the window. The
 * buttons work from those stored values: a refresh is requested at once or after a purchase
 * prompt, and accepting sends its request and closes the window. Closing goes through the HUD,
 * with window and controller kept alive until the frame ends.
 */
#include "manager/ui/uimain/Gameplay/UIGRHS.h"

#include <cstdio>
#include <string>

#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/task/TaskPacket.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/graphics/TextureCache.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/KeepUntilFrameEnd.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Tips/TipsCallback.h"
#include "manager/ui/uimain/Tips/UITips2.h"

UI_LAYOUT_CREATE(UIGRHSPerson)
UI_LAYOUT_CREATE(UIGRHS)
UI_LAYOUT_CREATE(UIGRHSDescribe)

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Gameplay/UIGRHS";

// Runs the body and reports any exception under the given function name. __LINE__ is a line of
// this template for every caller, so only the name tells which method failed.
template <class Body> void guard(const char* function, Body&& body) {
    try {
        body();
    } catch (...) {
        MyAssert(kSource, __LINE__, function, "FALSE", "%s", "");
    }
}

// A label missing from the layout is null and is skipped.
void setNumber(engine::LabelTTF* label, int value) {
    if (label)
        label->setString(std::to_string(value));
}

// Without a database manager the name is an empty string, so callers can set the result unchecked.
std::string monsterName(int monsterId) {
    DBManager* db = DBManager::getInstance();
    return db ? db->queryMonsterName(monsterId) : std::string();
}

} // namespace

// --- the controller ---

UIGRHSLogic* UIGRHSLogic::create(UIGRHS* window) {
    // A new object starts with one reference: failure drops it at once, success leaves it to the
    // pool, so the caller must take hold of the result as UIGRHS::initLogic does.
    auto* logic = new UIGRHSLogic();
    if (!logic->initUI(window)) {
        logic->release();
        return nullptr;
    }
    logic->autorelease();
    return logic;
}

// Sets up everything that does not depend on a task. A null window still counts as success and
// leaves a controller with no cells and no description popup.
bool UIGRHSLogic::initUI(UIGRHS* window) {
    m_pWindow = window;
    m_pPersons = engine::Array::create();
    if (!window)
        return true;
    // Cells count from 1. One missing from the layout is skipped, and the others are still filled.
    for (int k = 1; k <= kTargetCount; ++k) {
        UIGRHSPerson* person = window->getPerson(k);
        if (!person)
            continue;
        m_pPersons->addObject(person);
        // Cell k shows its first k stars: in cell 3, stars 1 to 3 are visible, 4 and 5 hidden.
        for (int star = 1; star <= 5; ++star)
            if (engine::Sprite* sprite = person->getStar(star))
                sprite->setVisible(star <= k);
        if (engine::Sprite* picture = person->getPicture()) {
            char path[64];
            // Cell 3 gives "images/gameplay/icon_husong03.png", 33 characters, well inside the
            // buffer; snprintf would cut a longer path rather than overrun.
            std::snprintf(path, sizeof path, "images/gameplay/icon_husong%02d.png", k);
            engine::TextureCache* cache = engine::TextureCache::getInstance();
            engine::Texture2D* texture = cache->addImage(path);
            // A picture that cannot be loaded is replaced by the cache's white image, so the
            // sprite is not handed a null texture from the failed load.
            picture->setTexture(texture ? texture : cache->addImage(engine::TextureCache::kWhiteImageKey));
        }
        // Monster ids run in step with the cells. As k starts at 1, kFirstMonster is the id just
        // before the first target's.
        if (engine::LabelTTF* name = person->getName())
            name->setString(monsterName(kFirstMonster + k));
    }
    // The description popup is loaded only if there is none yet.
    if (!m_pDescribe) {
        auto* describe =
            dynamic_cast<UIGRHSDescribe*>(CCBLoader::GetMe()->GetNode(UIGRHSDescribe::kLayoutFile, this));
        if (describe) {
            m_pDescribe = describe;
            // Added to the window first, because centering needs a parent. The logic is set
            // afterwards so that the popup's own close button has a receiver.
            window->addChild(describe);
            describe->centerToParentWindow();
            describe->setUILogic(this);
        }
    }
    // Starts hidden; UIGRHSBtn1 shows it.
    if (m_pDescribe)
        m_pDescribe->setIsClickAndVisible(false, true);
    return true;
}

void UIGRHSLogic::setContent(int index, int value2, int cost, int value4, int value5, int value6,
                             int taskId) {
    guard("setContent", [&] {
        // Stored before the window check, because the refresh and accept buttons read these fields
        // later and not the labels.
        m_nCost = cost;
        m_nIndex = index;
        m_nTaskId = taskId;
        if (!m_pWindow)
            return;
        // An index outside 1 to 5 marks no cell.
        for (int k = 1; k <= kTargetCount; ++k)
            if (UIGRHSPerson* person = m_pWindow->getPerson(k))
                if (engine::Scale9Sprite* mark = person->getSelected())
                    mark->setVisible(k == index);
        setNumber(m_pWindow->getLabel(2), value2);
        setNumber(m_pWindow->getLabel(3), cost);
        // Uses the same id rule as the cells, so index 2 shows the name found in cell 2. The index
        // is not limited here: one outside the cells is looked up all the same.
        if (engine::LabelTTF* name = m_pWindow->getLabel(1))
            name->setString(monsterName(kFirstMonster + index));
        setNumber(m_pWindow->getLabel(4), value4);
        setNumber(m_pWindow->getLabel(5), value5);
        setNumber(m_pWindow->getLabel(6), value6);
        // Shown only after the labels are filled, so old values do not appear. A window already
        // open is updated in place.
        if (!m_pWindow->isVisible())
            m_pWindow->setIsClickAndVisible(true, true);
    });
}

void UIGRHSLogic::closeUI() {
    guard("closeUI", [&] {
        UIGRHS* window = m_pWindow;
        if (!window)
            return;
        // The window and this controller live on to the end of the frame.
        keepUntilFrameEnd({this, window});
        window->setIsClickAndVisible(false, true);
        // Comes last, because the HUD may drop the window here and the controller with it. Without
        // a HUD the window is only hidden.
        if (UIMain_0316* hud = UIMain_0316::getExistingInstance())
            if (UIMainLogic* controller = hud->getUIMainLogic())
                controller->colseUIGRHS();
    });
}

// Counts as 0 when there is no goods data, so a refresh with a cost then leads to the purchase
// prompt.
int UIGRHSLogic::getGoodNum(int goodsId) {
    GoodsData* goods = DataManager::getInstance()->getGoodsData();
    return goods ? goods->getPackageItemNum(goodsId) : 0;
}

void UIGRHSLogic::onClickButtonCallBack_UIGRHSCloseBtn(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIGRHSCloseBtn");
    closeUI();
}

void UIGRHSLogic::onClickButtonCallBack_UIGRHSBtn1(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIGRHSBtn1");
    if (m_pDescribe)
        m_pDescribe->setIsClickAndVisible(true, true);
}

void UIGRHSLogic::onClickButtonCallBack_UIGRHSBtn2(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIGRHSBtn2");
    guard("onClickButtonCallBack_UIGRHSBtn2", [&] {
        const int held = getGoodNum(kRefreshGoods);
        // Refreshes at once when enough is held, when there is no cost, or when the index is 5 or
        // more. With cost 3, index 2 and 3 held the request goes out; with 1 held the prompt below
        // comes first.
        if (held >= m_nCost || m_nCost <= 0 || m_nIndex >= kTargetCount) {
            TaskPacket::requestTaskLoopRefreshStar(m_nTaskId);
            return;
        }
        // Here held is below the cost, so the amount is positive: cost 3 with 1 held asks for 2 *
        // kPricePerItem. Nothing is sent until the prompt calls useYuanbao.
        UITips2::createAndShowInGameScene(
            Language::GetText(kPurchaseText, "%d", (m_nCost - held) * kPricePerItem), this,
            tipsSelector(&UIGRHSLogic::useYuanbao), nullptr);
    });
}

// Sends the same request as a refresh with enough goods. The task id is read at confirmation, so a
// setContent call while the prompt is open changes which task is refreshed.
void UIGRHSLogic::useYuanbao(engine::Ref*) {
    guard("useYuanbao", [&] { TaskPacket::requestTaskLoopRefreshStar(m_nTaskId); });
}

void UIGRHSLogic::onClickButtonCallBack_UIGRHSBtn3(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIGRHSBtn3");
    // Only the request is inside this guard; closeUI follows outside it, with a guard of its own.
    guard("onClickButtonCallBack_UIGRHSBtn3", [&] { TaskPacket::requestTaskAccept(m_nTaskId); });
    closeUI();
}

void UIGRHSLogic::onClickButtonCallBack_UIGRHSDescribeCloseBtn(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_UIGRHSDescribeCloseBtn");
    // Only hidden, not removed, so the next opening reuses the same popup.
    if (m_pDescribe)
        m_pDescribe->setIsClickAndVisible(false, true);
}

// --- the views ---

const UILayoutMembers<UIGRHSPerson>& UIGRHSPerson::layoutMembers() {
    using W = UIGRHSPerson;
    // Star names count from 1 and the array from 0: "PersonStar1" is m_pStars[0].
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pPersonName>("PersonName"), uiMember<&W::m_pPersonSprite>("PersonSprite"),
        uiElement<&W::m_pStars, 0>("PersonStar1"), uiElement<&W::m_pStars, 1>("PersonStar2"),
        uiElement<&W::m_pStars, 2>("PersonStar3"), uiElement<&W::m_pStars, 3>("PersonStar4"),
        uiElement<&W::m_pStars, 4>("PersonStar5"), uiMember<&W::m_pGRHSPersonSelected>("GRHSPersonSelected"),
    };
    return rows;
}

const UILayoutButtons<UIGRHSPerson>& UIGRHSPerson::layoutButtons() {
    // A cell has no buttons of its own, so its table is empty.
    static const UILayoutButtons<UIGRHSPerson> rows;
    return rows;
}

const UILayoutMembers<UIGRHS>& UIGRHS::layoutMembers() {
    using W = UIGRHS;
    // Button 0 is the close button, so the numbered buttons keep their own numbers as indices.
    // Labels and persons are shifted by one: "GRHSLabel3" is m_pLabels[2].
    static const UILayoutMembers<W> rows = {
        uiElement<&W::m_pButtons, 0>("UIGRHSCloseBtn"), uiElement<&W::m_pButtons, 1>("UIGRHSBtn1"),
        uiElement<&W::m_pButtons, 2>("UIGRHSBtn2"),     uiElement<&W::m_pButtons, 3>("UIGRHSBtn3"),
        uiElement<&W::m_pLabels, 0>("GRHSLabel1"),      uiElement<&W::m_pLabels, 1>("GRHSLabel2"),
        uiElement<&W::m_pLabels, 2>("GRHSLabel3"),      uiElement<&W::m_pLabels, 3>("GRHSLabel4"),
        uiElement<&W::m_pLabels, 4>("GRHSLabel5"),      uiElement<&W::m_pLabels, 5>("GRHSLabel6"),
        uiElement<&W::m_pPersons, 0>("GRHSPerson1"),    uiElement<&W::m_pPersons, 1>("GRHSPerson2"),
        uiElement<&W::m_pPersons, 2>("GRHSPerson3"),    uiElement<&W::m_pPersons, 3>("GRHSPerson4"),
        uiElement<&W::m_pPersons, 4>("GRHSPerson5"),
    };
    return rows;
}

const UILayoutButtons<UIGRHS>& UIGRHS::layoutButtons() {
    using W = UIGRHS;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, UIGRHSCloseBtn), UI_BUTTON(W, UIGRHSBtn1),
                                            UI_BUTTON(W, UIGRHSBtn2), UI_BUTTON(W, UIGRHSBtn3)};
    return rows;
}

void UIGRHS::initLogic() {
    // Call this after the layout is loaded: create reads the cells straight away, and one not
    // bound by then gets no stars, picture or name. Later calls keep the existing controller.
    if (!m_pLogic)
        holdLogic(UIGRHSLogic::create(this));
}

UI_FORWARD_BUTTON(UIGRHS, UIGRHSCloseBtn)
UI_FORWARD_BUTTON(UIGRHS, UIGRHSBtn1)
UI_FORWARD_BUTTON(UIGRHS, UIGRHSBtn2)
UI_FORWARD_BUTTON(UIGRHS, UIGRHSBtn3)

const UILayoutMembers<UIGRHSDescribe>& UIGRHSDescribe::layoutMembers() {
    static const UILayoutMembers<UIGRHSDescribe> rows = {
        uiMember<&UIGRHSDescribe::m_pUIGRHSDescribeCloseBtn>("UIGRHSDescribeCloseBtn")};
    return rows;
}

const UILayoutButtons<UIGRHSDescribe>& UIGRHSDescribe::layoutButtons() {
    static const UILayoutButtons<UIGRHSDescribe> rows = {UI_BUTTON(UIGRHSDescribe, UIGRHSDescribeCloseBtn)};
    return rows;
}

// The press goes to the same controller as the window's buttons, the one initUI passed to
// setUILogic.
UI_FORWARD_BUTTON(UIGRHSDescribe, UIGRHSDescribeCloseBtn)
