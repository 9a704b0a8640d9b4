// The chat insert panel over the stand-in layouts: the emote grid laid out on
// its template, the emote buttons filling the chat input or the whisper box,
// and the bag pages kept in step with the bag.
#include <string>
#include <vector>

#include "WhisperFixture.h"
#include "common/custom/ui/SpriteFace.h"
#include "data/BaseGoods.h"
#include "data/GoodsData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "manager/ui/uimain/uichat/UIChatInsert.h"
#include "manager/ui/uimain/uichat/UIChatPackLogic.h"
#include "support/FrameStepper.h"

using namespace chatwin;

namespace {

class InsertPanelTest : public WhisperTest {
protected:
    UIChatInsert* panel() const {
        return logic() ? dynamic_cast<UIChatInsert*>(logic()->getUIChatInsert()) : nullptr;
    }
    UIChatPackLogic* bag() const {
        return logic() ? dynamic_cast<UIChatPackLogic*>(logic()->getUIChatPackLogic()) : nullptr;
    }
    UIScrollChatInsert01* grid() const {
        return dynamic_cast<UIScrollChatInsert01*>(panel()->getEmoteView()->getContainer());
    }
    // The emote buttons of the grid, by tag.
    std::vector<engine::Control*> faceButtons() const {
        std::vector<engine::Control*> buttons;
        for (engine::Ref* node : logic()->getEmoteNodes()->data())
            if (auto* button = dynamic_cast<engine::Control*>(node))
                buttons.push_back(button);
        return buttons;
    }
    static void emoteTable(std::size_t count) { DataManager::getInstance()->chatFaceFrames.assign(count, 1); }
    static void putInBag(int goodsId, int cell, int count, int quality, bool bound) {
        PackageGoods* goods = PackageGoods::createGoods();
        goods->setId(goodsId);
        goods->setIndex(static_cast<int16_t>(cell));
        goods->setCount(count);
        goods->setQuality(static_cast<int8_t>(quality));
        goods->setBinding(bound ? 1 : 0);
        DataManager::getInstance()->getGoodsData()->addGoodsToDict(goods, GOODS_TYPE_PACKAGE);
    }
    static void openBagPages(int pages) {
        DataManager::getInstance()->getPlayerBaseAttribute()->m_uBagPage = static_cast<uint8_t>(pages);
    }
};

} // namespace

TEST_F(InsertPanelTest, TheEmoteGridTakesTwentyAPageOnTheTemplatesSteps) {
    UIChat* window = open();
    ASSERT_NE(window, nullptr);
    struct Case {
        std::size_t emotes;
        int pages;
    };
    for (const Case& c : {Case{20, 1}, Case{21, 2}, Case{0, 1}}) {
        SCOPED_TRACE(c.emotes);
        emoteTable(c.emotes);
        press(window->getInsertButton());
        ASSERT_NE(panel(), nullptr);
        EXPECT_TRUE(panel()->isVisible());
        EXPECT_EQ(panel()->getEmoteView()->getPageNum(), c.pages);
        EXPECT_EQ(faceButtons().size(), c.emotes) << "the previous grid is gone";
        EXPECT_TRUE(panel()->getEmoteLayer()->isVisible());
        EXPECT_FALSE(panel()->getBagLayer()->isVisible());
        EXPECT_FALSE(panel()->getEmoteTab()->isEnabled());
        EXPECT_TRUE(panel()->getBagTab()->isEnabled());
    }
    // Emote 21 (number 20) opens the second page: column 0, row 0.
    emoteTable(21);
    const std::string firstFrame = SpriteFace::frameName(20, 1);
    frame(firstFrame);
    press(window->getInsertButton());
    const engine::Point bg1 = grid()->getFirstCell()->getPosition();
    const float columnStep = grid()->getNextColumn()->getPosition().x - bg1.x;
    const float rowStep = bg1.y - grid()->getNextRow()->getPosition().y;
    const float pageWidth = 4 * columnStep + 2 * bg1.x;
    const std::vector<engine::Control*> buttons = faceButtons();
    ASSERT_EQ(buttons.size(), 21u);
    EXPECT_EQ(buttons[20]->getTag(), 20);
    EXPECT_EQ(buttons[20]->getPosition(), engine::Point(pageWidth + bg1.x, bg1.y));
    EXPECT_EQ(buttons[6]->getPosition(), engine::Point(bg1.x + columnStep, bg1.y - rowStep))
        << "row 1, column 1";
    EXPECT_EQ(buttons[20]->getContentSize(), grid()->getCellButton()->getContentSize());
    SpriteFace* face = nullptr;
    for (engine::Ref* node : logic()->getEmoteNodes()->data())
        if (auto* sprite = dynamic_cast<SpriteFace*>(node))
            face = sprite;
    ASSERT_NE(face, nullptr) << "the emote with frames is drawn";
    EXPECT_EQ(face->getFace(), 20);
    EXPECT_EQ(face->getPosition(), buttons[20]->getPosition());
    CustomScrollView* view = panel()->getEmoteView();
    EXPECT_EQ(view->getContentSize().width, 2 * pageWidth);
    // Resting on the second page puts the marker on the second dot.
    view->setContentOffset(engine::Point(-pageWidth, 0));
    EXPECT_EQ(panel()->getEmoteMarker()->getPosition(), panel()->getEmoteDot(1)->getPosition());
    view->setContentOffset(engine::Point(-5 * pageWidth, 0));
    EXPECT_EQ(panel()->getEmoteMarker()->getPosition(), panel()->getEmoteDot(1)->getPosition()) << "clamped";
    view->setContentOffset(engine::Point(0, 0));
    EXPECT_EQ(panel()->getEmoteMarker()->getPosition(), panel()->getEmoteDot(0)->getPosition());
}

TEST_F(InsertPanelTest, AnEmoteFillsTheWhisperBoxWhileTheWhisperWindowShows) {
    emoteTable(4);
    UIChat* window = open();
    ASSERT_NE(window, nullptr);
    RaisedEvents raised({443});
    press(window->getInsertButton());
    ASSERT_NE(panel(), nullptr);
    press(faceButtons()[1]);
    EXPECT_EQ(window->getTextBox()->getText(), "smile");
    EXPECT_EQ(logic()->getInsertMap()->count(), 1u);

    // With the whisper window shown (its insert button opens the panel) only 443 fills its box.
    window->getTextBox()->setText("");
    ASSERT_NE(openWhisper(), nullptr);
    found(7, "P7");
    panel()->setIsClickAndVisible(false, true);
    press(whisper()->getInsertButton());
    EXPECT_TRUE(panel()->isVisible());
    press(faceButtons()[2]);
    EXPECT_EQ(window->getTextBox()->getText(), "");
    EXPECT_EQ(whisper()->getTextBox()->getText(), "&2");
    ASSERT_EQ(raised.list.size(), 2u);
    EXPECT_EQ(raised.list[0].ints[1], 1);
    EXPECT_EQ(raised.list[1].ints[1], 2);

    // The tabs switch the pages; the close button hides the panel.
    press(panel()->getBagTab());
    EXPECT_FALSE(panel()->getEmoteLayer()->isVisible());
    EXPECT_TRUE(panel()->getBagLayer()->isVisible());
    EXPECT_FALSE(panel()->getBagTab()->isEnabled());
    press(panel()->getEmoteTab());
    EXPECT_TRUE(panel()->getEmoteLayer()->isVisible());
    press(panel()->getCloseButton());
    EXPECT_FALSE(panel()->isVisible());
}

TEST_F(InsertPanelTest, TheBagPagesFollowTheOpenPagesAndTheBag) {
    openBagPages(5);
    putInBag(1001, 100, 3, 2, true);
    putInBag(1002, 121, 1, 4, false);
    UIChat* window = open();
    ASSERT_NE(window, nullptr);
    press(window->getInsertButton());
    ASSERT_NE(bag(), nullptr);
    for (int i = 1; i <= 7; ++i)
        EXPECT_FALSE(panel()->getBagDotTemplate(i)->isVisible());
    press(panel()->getBagTab());

    // Five open pages: five pages and five dots centred on L2btn4.
    ASSERT_EQ(bag()->getPageCount(), 5u);
    ASSERT_EQ(bag()->getDotCount(), 5u);
    const engine::Point fourth = panel()->getBagDotTemplate(4)->getPosition();
    const float spacing = fourth.x - panel()->getBagDotTemplate(3)->getPosition().x;
    EXPECT_EQ(bag()->getDot(2)->getPosition(), fourth);
    EXPECT_EQ(bag()->getDot(0)->getPosition().x, fourth.x - 2 * spacing);
    EXPECT_EQ(bag()->getMarker()->getPosition(), bag()->getDot(0)->getPosition());
    CustomScrollView* view = panel()->getBagView();
    const float pageWidth = view->getViewSize().width;
    EXPECT_EQ(bag()->getPage(3)->getPosition().x, 3 * pageWidth + bag()->getPage(0)->getPosition().x);
    EXPECT_EQ(view->getContentSize().width, 5 * pageWidth);

    // A filled cell shows its slot, an empty one hides it.
    const auto shown = [&](int page, int slot) {
        UIItemActionClick* item = bag()->getPage(page)->getSlot(slot);
        EXPECT_EQ(item->getIcon()->isVisible(), item->getButton()->isEnabled());
        return item->getIcon()->isVisible();
    };
    UIItemActionClick* sword = bag()->getPage(0)->getSlot(0);
    EXPECT_TRUE(shown(0, 0));
    EXPECT_EQ(sword->m_nItemNum, 3);
    EXPECT_FALSE(shown(0, 1));
    EXPECT_TRUE(shown(1, 1));
    EXPECT_FALSE(shown(4, 19));

    // A sixth open page shows at the next bag change.
    openBagPages(6);
    EXPECT_EQ(bag()->getPageCount(), 5u);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_UPDATE);
    EXPECT_EQ(bag()->getPageCount(), 6u);
    EXPECT_EQ(bag()->getDotCount(), 6u);

    // A filled slot's press raises 444 with the goods, the own id, the cell, the mount and the quality.
    RaisedEvents raised({Events::CE_UI_CHAT_INSERT_GOOD});
    press(sword->getButton());
    ASSERT_EQ(raised.list.size(), 1u);
    EXPECT_EQ((std::vector<int>(raised.list[0].ints + 1, raised.list[0].ints + 6)),
              (std::vector<int>{1001, kOwnId, 100, 0, 2}));
    EXPECT_EQ(window->getTextBox()->getText(), "[Sword]") << "no whisper window: the chat input takes it";

    // The marker moves to the page the view stopped on, not while it glides.
    testsupport::FrameStepper frames;
    view->setContentOffset(engine::Point(-2 * pageWidth, 0), true);
    frames.steps(4, 1.0f / 60);
    EXPECT_EQ(bag()->getMarker()->getPosition(), bag()->getDot(0)->getPosition());
    frames.steps(10, 1.0f / 60);
    EXPECT_EQ(bag()->getMarker()->getPosition(), bag()->getDot(2)->getPosition());

    // Fewer open pages take pages and dots off the end.
    openBagPages(2);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_UPDATEACTIVEPAGENUMBER);
    EXPECT_EQ(bag()->getPageCount(), 2u);
    EXPECT_EQ(bag()->getDotCount(), 2u);
    EXPECT_EQ(view->getContentSize().width, 2 * pageWidth);
    EXPECT_EQ(view->getContainer()->getChildrenCount(), 2u);
    // Event 387 hides the whole panel.
    Events::EventInterface::ExecuteCallbackEvent(387);
    EXPECT_FALSE(panel()->isVisible());
}
