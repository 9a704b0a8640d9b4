// The chat controller's windows over the chat window: the whisper window and
// the insert panel with its emote page.
#include <algorithm>

#include "common/Event/EventInterface.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/custom/ui/SpriteFace.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/Sprite.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/uichat/UIChat.h"
#include "manager/ui/uimain/uichat/UIChatDialogue.h"
#include "manager/ui/uimain/uichat/UIChatInsert.h"
#include "manager/ui/uimain/uichat/UIChatLogic.h"
#include "manager/ui/uimain/uichat/UIChatPackLogic.h"
#include "manager/ui/uimain/uichat/UIChatWhisper.h"
#include "manager/ui/uimain/uichat/UIChatWhisperLogic.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/uichat/UIChatLogic";
constexpr int kFaceChosen = 443;
constexpr int kBagTabShown = 386;

// A null layer gives null, so callers may pass the panel before it is made; showInsertPage then
// does nothing.
UIChatInsert* panelOf(UIBaseLayer* layer) {
    return dynamic_cast<UIChatInsert*>(layer);
}

// The emote tab chosen (true) or the bag tab.
void showInsertPage(UIChatInsert* panel, bool emotes) {
    if (!panel)
        return;
    // The tab of the page on show is disabled and the other enabled, so only the page not on show
    // can be chosen.
    if (engine::Control* tab = panel->getEmoteTab())
        tab->setEnabled(!emotes);
    if (engine::Control* tab = panel->getBagTab())
        tab->setEnabled(emotes);
    if (engine::Node* layer = panel->getEmoteLayer())
        layer->setVisible(emotes);
    if (engine::Node* layer = panel->getBagLayer())
        layer->setVisible(!emotes);
}

} // namespace

void UIChatLogic::createUIChatWhisper() {
    if (!m_pUIChat)
        return;
    // The reference is weak: the whisper window lives as a child of the chat window. Once it is
    // gone this yields null and the layout is loaded again.
    auto* whisper = dynamic_cast<UIChatWhisper*>(m_pUIChatWhisper.get());
    if (!whisper) {
        whisper = dynamic_cast<UIChatWhisper*>(CCBLoader::GetMe()->GetNode(kWhisperLayout, m_pUIChat));
        if (!whisper) {
            engine::log("UIChatWhisper did not load from %s", kWhisperLayout);
            return;
        }
        m_pUIChat->addChild(whisper);
        m_pUIChatWhisper = whisper;
        UIChatWhisperLogic* logic = UIChatWhisperLogic::createChatWhisperLogic();
        // The whisper window is wired once, when it is made. Without a logic it is still shown,
        // just not initialised.
        if (logic) {
            logic->initData(whisper);
            whisper->setUIChatWhisperLogic(logic);
        }
    }
    whisper->setIsClickAndVisible(true, true);
}

void UIChatLogic::showChatInsertView() {
    if (!m_pUIChat)
        return;
    UIChatInsert* panel = panelOf(m_pUIChatInsert.get());
    if (!panel) {
        panel = dynamic_cast<UIChatInsert*>(CCBLoader::GetMe()->GetNode(kInsertLayout, m_pUIChat));
        if (!panel) {
            engine::log("UIChatInsert did not load from %s", kInsertLayout);
            return;
        }
        // From here on the panel is kept by a strong reference, so the wiring below runs once per
        // panel and later calls go straight to showing it.
        m_pUIChatInsert = panel;
        m_pUIChat->addChild(panel);
        panel->centerToParentWindow();
        panel->setUIChatLogic(this);
        // The pack logic registers for its events and makes itself the bag view's delegate while
        // being created. It draws no items yet; that waits for a package update or for the bag
        // tab's event 386.
        m_pUIChatPackLogic = UIChatPackLogic::create(panel->getBagView(), panel);
        m_pPageMarker = panel->getEmoteMarker();
        for (std::size_t i = 0; i < m_arrPageDots.size(); ++i)
            m_arrPageDots[i] = panel->getEmoteDot(i);
        m_pEmoteView = panel->getEmoteView();
        // Makes scrollViewDidScroll receive the emote view's reports, which move the page marker.
        // The bag view reports to the pack logic instead.
        if (CustomScrollView* view = m_pEmoteView.get())
            view->setDelegate(this);
    }
    panel->setIsClickAndVisible(true, true);
    // Runs on every showing, so the panel reopens on the emote page even if the bag page was open
    // when it was closed.
    initChatInsertView();
}

void UIChatLogic::initChatInsertView() {
    try {
        UIChatInsert* panel = panelOf(m_pUIChatInsert.get());
        showInsertPage(panel, true);
        CustomScrollView* view = m_pEmoteView.get();
        // The view's container is the layout's own grid. It supplies the sample cells that
        // positions are measured from and becomes the parent of the emotes.
        auto* grid = view ? dynamic_cast<UIScrollChatInsert01*>(view->getContainer()) : nullptr;
        if (!m_pEmoteNodes)
            m_pEmoteNodes = engine::Array::create();
        // The list is the only record of which children of the grid were added here, so they leave
        // the grid before it is emptied. The cast relies on nothing but nodes being listed: emote
        // sprites and buttons.
        for (engine::Ref* node : m_pEmoteNodes->data())
            static_cast<engine::Node*>(node)->removeFromParent();
        m_pEmoteNodes->removeAllObjects();
        if (!grid)
            return;
        // The emote table is the frame list of each emote; the client's array of
        // emotes holds the live sprites instead.
        const int count = static_cast<int>(DataManager::getInstance()->chatFaceFrames.size());
        // Rounds up and never goes below one page: 45 emotes give 45 / 20 = 2 plus 1 for the
        // remainder, so 3 pages; 40 give 2; none give 1.
        const int pages = std::max(1, count / kFacesPerPage + (count % kFacesPerPage ? 1 : 0));
        view->setPageNum(pages);
        view->setValidPageNum(pages);
        view->setIsOnePage(true);

        engine::Node* bg1 = grid->getFirstCell();
        engine::Node* bg2 = grid->getNextColumn();
        engine::Node* bg6 = grid->getNextRow();
        engine::Control* cellButton = grid->getCellButton();
        if (!bg1 || !bg2 || !bg6 || !cellButton) {
            engine::checkLine(kSource, "initChatInsertView", __LINE__);
            return;
        }
        // The layout's first cell, its right neighbour and the cell below it set the grid's origin
        // and steps. Rows go down while y grows upwards, so rowStep is first.y minus the lower
        // cell's y and comes out positive.
        const engine::Point first = bg1->getPosition();
        const float columnStep = bg2->getPosition().x - first.x;
        const float rowStep = first.y - bg6->getPosition().y;
        // Four column steps plus the first cell's x as a margin on both sides. With a step of 100
        // and a first x of 60, a page is 4 * 100 + 120 = 520 wide.
        const float pageWidth = (kFacesPerRow - 1) * columnStep + 2 * first.x;
        const engine::Point anchor = bg2->getAnchorPoint();
        for (int i = 0; i < count; ++i) {
            const int onPage = i % kFacesPerPage;
            // Emote 27 is on page 1 as number 7 there, so column 2 and row 1. With the 520 wide
            // page above, x is 520 + 60 + 200 = 780 and y is one rowStep below the first cell.
            const engine::Point at(static_cast<float>(i / kFacesPerPage) * pageWidth + first.x +
                                       static_cast<float>(onPage % kFacesPerRow) * columnStep,
                                   first.y - static_cast<float>(onPage / kFacesPerRow) * rowStep);
            // An emote whose frames are missing still gets its button.
            if (SpriteFace* face = SpriteFace::create(i)) {
                face->setAnchorPoint(anchor);
                face->setPosition(at);
                grid->addChild(face);
                // Each added node must be listed too; one left out would stay on the grid under
                // the next rebuild's emotes.
                m_pEmoteNodes->addObject(face);
            }
            engine::Sprite* picture = engine::Sprite::create(kChatTransparentPicture);
            CCSpriteButton* button = CCSpriteButton::create(picture ? picture : engine::Sprite::create());
            // Without a button the emote is still drawn but cannot be tapped.
            if (!button)
                continue;
            button->setPreferredSize(cellButton->getContentSize());
            button->setAnchorPoint(anchor);
            button->setPosition(at);
            // The tag is the emote's number, which the button's callback reads back.
            button->setTag(i);
            button->addTargetWithActionForControlEvents(
                this, engine::controlSelector(&UIChatLogic::onClickButtonCallBack_UIChatInsert_FaceBtn),
                engine::kControlEventTouchUpInside);
            grid->addChild(button);
            m_pEmoteNodes->addObject(button);
        }
        // The content spans the pages, so that each can be scrolled to.
        view->setContentSize(
            engine::Size(static_cast<float>(pages) * pageWidth, view->getContentSize().height));
        view->setHideEvent(true);
    } catch (...) {
        MyAssert(kSource, __LINE__, "initChatInsertView", "FALSE", "%s", "");
    }
}

void UIChatLogic::selectChatFace(int face) {
    engine::log("select chat face: %d", face);
    chatinsert::insertFace(m_pUIChat ? m_pUIChat->getTextBox() : nullptr, *m_pInsertMap, face);
}

// Reads the emote from the sender's tag. While the whisper window is visible the emote stays out
// of the chat input, but event 443 goes out either way with the number in nParam1[1], so a
// listener must judge for itself whether to use it.
void UIChatLogic::onClickButtonCallBack_UIChatInsert_FaceBtn(engine::Ref* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button)
        return;
    const int face = button->getTag();
    UIBaseLayer* whisper = m_pUIChatWhisper.get();
    if (!whisper || !whisper->isVisible())
        selectChatFace(face);
    Events::EVENTPARAM param;
    param.nParam1[1] = face;
    Events::EventInterface::ExecuteCallbackEvent(kFaceChosen, &param);
}

// Needs no event: the emote grid was already built when the panel was shown.
void UIChatLogic::onClickButtonCallBack_UIChatInsert_left_01(engine::Ref*, engine::ControlEvent) {
    showInsertPage(panelOf(m_pUIChatInsert.get()), true);
}

void UIChatLogic::onClickButtonCallBack_UIChatInsert_left_02(engine::Ref*, engine::ControlEvent) {
    showInsertPage(panelOf(m_pUIChatInsert.get()), false);
    // Makes the pack logic refill the bag page, so its items are current each time the tab is
    // opened.
    Events::EventInterface::ExecuteCallbackEvent(kBagTabShown);
}

void UIChatLogic::onClickButtonCallBack_UIChatInsertclose(engine::Ref*, engine::ControlEvent) {
    // The panel is only hidden. Its reference, pack logic and emotes stay for the next
    // showChatInsertView.
    if (UIBaseLayer* panel = m_pUIChatInsert.get())
        panel->setIsClickAndVisible(false, true);
}

void UIChatLogic::scrollViewDidScroll(engine::ScrollView* view) {
    CustomScrollView* emotes = m_pEmoteView.get();
    // The view tells no stop of its own: a scroll report after it stopped is one.
    if (!emotes || view != emotes || !emotes->getStoppedAnimatedScroll())
        return;
    selectTag(indexFromOffset(emotes->getContentOffset()));
}

engine::Size UIChatLogic::cellSizeForView(engine::ScrollView* view) {
    CustomScrollView* emotes = m_pEmoteView.get();
    if (!view || view != emotes) {
        engine::checkLine(kSource, "cellSizeForView", __LINE__);
        return engine::Size(0, 0);
    }
    const engine::Size size = emotes->getContentSize();
    // Falls back to one page, so the division below is defined before a page count is set. Content
    // 1560 wide over 3 pages gives 520.
    const int pages = emotes->getPageNum() > 0 ? emotes->getPageNum() : 1;
    return engine::Size(size.width / static_cast<float>(pages), size.height);
}

int UIChatLogic::indexFromOffset(const engine::Point& offset) {
    CustomScrollView* emotes = m_pEmoteView.get();
    const int pages = emotes ? emotes->getPageNum() : 0;
    const int page = _indexFromOffset(offset);
    // Scrolling beyond either end can give a page outside the range; it is pulled back to the
    // first or last page. Without a view or pages the result is 0.
    if (page >= pages)
        return pages > 0 ? pages - 1 : 0;
    return page < 0 ? 0 : page;
}

int UIChatLogic::_indexFromOffset(const engine::Point& offset) {
    CustomScrollView* emotes = m_pEmoteView.get();
    if (!emotes)
        return 0;
    const engine::Size page = cellSizeForView(emotes);
    const bool vertical = emotes->getDirection() == engine::ScrollViewDirection::Vertical;
    const float length = vertical ? page.height : page.width;
    // Scrolling forward makes the offset negative, hence the minus. The cast drops the fraction:
    // with pages 520 wide, -1040 gives 2 and -1000 gives 1. A length of 0 gives page 0 instead of
    // a division by zero.
    return length > 0 ? static_cast<int>(-(vertical ? offset.y : offset.x) / length) : 0;
}

void UIChatLogic::selectTag(int page) {
    engine::Sprite* marker = m_pPageMarker.get();
    // There are two dots, so from page 2 on the marker stays where it was.
    if (page < 0 || static_cast<std::size_t>(page) >= m_arrPageDots.size() || !marker)
        return;
    if (engine::Sprite* dot = m_arrPageDots[page].get())
        marker->setPosition(dot->getPosition());
}
