// The mail box over the stand-in layouts: the HUD's mail event opens it, the
// rows follow the stored list, a row opens the detail window, the detail
// window shows the attachments and takes them, and a row deletes its mail.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "MailFixture.h"
#include "common/custom/ui/CustomScrollView.h"
#include "game_map/WorldFixture.h"
#include "manager/ui/uimain/Infomation/UIInformationMail.h"
#include "manager/ui/uimain/Infomation/UIInformationMailBar.h"
#include "manager/ui/uimain/Infomation/UIMail.h"
#include "manager/ui/uimain/Infomation/UIScrollInformationMail.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "manager/ui/uimain/Tips/UITips2.h"

using namespace mail_test;

namespace {

constexpr engine::ControlEvent kUp = engine::kControlEventTouchUpInside;
// In MailTest the number after the read request and after the get request is its answer, 60604 and
// 60606. The one after the delete request, 60608, is the all-read message instead.
constexpr int kMailEvent = 451;
constexpr int kReadRequest = 60603;
constexpr int kGetRequest = 60605;
constexpr int kDeleteRequest = 60607;

void press(engine::Control* button) {
    // A fatal assertion leaves only this helper. The calling test is marked as failed but runs on,
    // so callers still check what they use afterwards.
    ASSERT_NE(button, nullptr);
    button->sendActionsForControlEvents(kUp);
}

} // namespace

class MailBoxTest : public MailTest {
protected:
    void SetUp() override {
        MailTest::SetUp();
        writeMailLayouts();
        testsupport::writeTipsLayouts(temp);
        testsupport::writeHudLayout(temp);
        // The game reads a working copy made once; this package replaces it.
        DBManager::purgeSharedDBManager();
        // The shared manager is purged first, so the working copy is not in use when it is
        // deleted. Both steps precede the scene, which would otherwise read a copy without the
        // rows added below.
        std::remove(testsupport::workingGameDb().c_str());
        // Goods 5001 to 5007 match the ids that attachments() hands out, so up to seven
        // attachments have a name to show. The two flash texts are the ones the delete test
        // expects.
        packageDb("INSERT INTO t_goodmodel (f_id, f_name_i18n, f_big_ico) VALUES "
                  "(5001, 'Herb', 11), (5002, 'Ore', 12), (5003, 'Silk', 13), (5004, 'Gem', 14),"
                  "(5005, 'Feather', 15), (5006, 'Scale', 16), (5007, 'Fang', 17);"
                  "INSERT INTO t_language_flash (id, f_text) VALUES "
                  "(100011, 'Take the attachments first'), (100012, 'Delete this mail?');");
        hudLayer = runGameScene();
        ASSERT_NE(hudLayer, nullptr);
        hud = hudLayer->getUIMainLogic();
        ASSERT_NE(hud, nullptr);
        // As at the scene entry: the HUD's events, the mail button's 451 among them.
        hud->registerEvent();
    }
    void TearDown() override {
        // Objects waiting in the pool are let go while the scene and the managers still exist.
        engine::AutoreleasePool::instance().drain();
        MailTest::TearDown();
        DBManager::purgeSharedDBManager();
    }

    // The HUD's mail button (it raises 451); the box it shows.
    UIMail* open() {
        hud->onClickButtonCallBack_InterfaceMailBtn(nullptr, kUp);
        // The UI stack takes its changes at the event system's next tick.
        tick();
        return box();
    }
    // Looked up by name on each call, so it follows the HUD: null once the box is closed, and the
    // new window after it is opened again.
    UIMail* box() const { return dynamic_cast<UIMail*>(hud->getHostedWindow("UIMail")); }
    // The rows in the order they stand, top first.
    std::vector<UIInformationMailBar*> rows() const {
        // Needs an open box whose container holds nothing but rows, since the sort reads the
        // position of each entry. Larger y is higher on the screen, hence the descending order.
        std::vector<UIInformationMailBar*> out;
        engine::Node* container = box()->getScroll()->getContainer();
        for (std::size_t i = 0; i < container->getChildrenCount(); ++i)
            out.push_back(dynamic_cast<UIInformationMailBar*>(container->getChildAt(i)));
        std::sort(out.begin(), out.end(),
                  [](auto* a, auto* b) { return a->getPosition().y > b->getPosition().y; });
        return out;
    }
    UIInformationMailBar* row(int mailId) const {
        // With a repeated id the topmost row wins; null means that no row shows the mail.
        for (UIInformationMailBar* r : rows())
            if (r->getMail().mailId == mailId)
                return r;
        return nullptr;
    }
    // The detail window open in the box; null for none.
    UIInformationMail* detail() const {
        for (std::size_t i = 0; i < box()->getChildrenCount(); ++i)
            if (auto* window = dynamic_cast<UIInformationMail*>(box()->getChildAt(i)))
                return window;
        return nullptr;
    }
    UIInformationMail* openDetail(int mailId) {
        // A missing row is passed on as a null button, so press() reports it. A detail window that
        // is already open can be the one returned, so tests close the first before opening
        // another.
        press(row(mailId) ? row(mailId)->getOpenButton() : nullptr);
        return detail();
    }
    static std::vector<Attachment> attachments(int count) {
        std::vector<Attachment> goods;
        // Ids and counts rise together: attachments(2) gives 10 of 5001 and 11 of 5002, so a
        // slot's count also tells which item it holds.
        for (int i = 0; i < count; ++i)
            goods.push_back({5001 + i, 10 + i});
        return goods;
    }

    UIMain_0316* hudLayer = nullptr;
    UIMainLogic* hud = nullptr;
};

TEST_F(MailBoxTest, AnEmptyBoxShowsWithNoRowsAndALaterListFillsItAtOnce) {
    UIMail* mail = open();
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->getParent(), hudLayer);
    EXPECT_TRUE(mail->isVisible());
    EXPECT_TRUE(stacked(mail));
    EXPECT_TRUE(rows().empty());

    // No tick follows: the open box has to rebuild its rows while the list message is being
    // handled.
    receive(kList, listBody({mailBody(1, 0, 0, "From the guild", "Welcome", "Hello")}));
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->getLabel1()->getString(), "From the guild");
    EXPECT_EQ(rows()[0]->getLabel2()->getString(), "Welcome");

    // A second press of the mail button shows the same box.
    Events::EventInterface::ExecuteCallbackEvent(kMailEvent);
    EXPECT_EQ(box(), mail);
}

TEST_F(MailBoxTest, RowsStandInListOrderFromTheTopAndShowTheirAttachmentIcon) {
    // The second mail is the only one whose attachments are taken, and so the only one with the
    // gray icon; the others show the red one.
    receive(kList, listBody({mailBody(1, 0, 0, "r1", "first", "c"), mailBody(2, 1, 1, "r2", "second", "c"),
                             mailBody(3, 0, 0, "r3", "third", "c")}));
    UIMail* mail = open();
    ASSERT_NE(mail, nullptr);
    const std::vector<UIInformationMailBar*> shown = rows();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->getMail().title, "first");
    EXPECT_EQ(shown[1]->getMail().title, "second");
    EXPECT_EQ(shown[2]->getMail().title, "third");
    // Three rows of 80 in a list of 360 hang from its top.
    const float top = mail->getScroll()->getContainer()->getContentSize().height;
    // A row's position is its lower edge. With a height of 360 the three rows stand at 280, 200
    // and 120, the last being 360 - 3 * 80.
    EXPECT_FLOAT_EQ(shown[0]->getPosition().y + shown[0]->getContentSize().height, top);
    EXPECT_FLOAT_EQ(shown[2]->getPosition().y, top - 3 * shown[2]->getContentSize().height);
    EXPECT_TRUE(shown[0]->getRedIcon()->isVisible());
    EXPECT_FALSE(shown[0]->getGrayIcon()->isVisible());
    EXPECT_TRUE(shown[1]->getGrayIcon()->isVisible());
    EXPECT_FALSE(shown[1]->getRedIcon()->isVisible());

    // A list longer than the view runs from the top down and scrolls.
    std::vector<std::string> many;
    for (int id = 10; id < 17; ++id)
        many.push_back(mailBody(id, 0, 0, "r", "t" + std::to_string(id), "c"));
    receive(kList, listBody(many));
    // Seven rows and not ten: the new list replaces the three earlier rows.
    ASSERT_EQ(rows().size(), 7u);
    EXPECT_EQ(rows()[0]->getMail().mailId, 10);
    EXPECT_EQ(rows()[6]->getMail().mailId, 16);
    // Seven rows need 560, more than the view's 360, so the container grows to 560 and the last
    // row ends exactly at its bottom.
    EXPECT_FLOAT_EQ(rows()[6]->getPosition().y, 0);
    EXPECT_FLOAT_EQ(mail->getScroll()->getContainer()->getContentSize().height, 7 * 80);
}

TEST_F(MailBoxTest, OpeningAMailAsksToReadItOnlyWhenUnreadAndTheRowChangesOnTheAnswer) {
    WalkServer server;
    receive(kList,
            listBody({mailBody(21, 1, 0, "r", "read one", "c"), mailBody(22, 0, 0, "r", "new one", "c")}));
    open();
    UIInformationMail* window = openDetail(21);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->getMail().title, "read one");
    EXPECT_TRUE(server.bodies(kReadRequest).empty());
    press(window->getCloseButton());
    // The detail window goes at once, while closing the box itself takes effect at the next tick.
    EXPECT_EQ(detail(), nullptr);

    ASSERT_NE(openDetail(22), nullptr);
    // The request body is the mail's id alone.
    EXPECT_EQ(server.bodies(kReadRequest), std::vector<std::string>{int32(22)});
    // Sending the request does not mark the mail; the row waits for the server's answer.
    EXPECT_EQ(row(22)->getMail().isRead, 0);
    // The leading 1 reports success. With any other value the stored flag would stay 0.
    receive(kRead, int8(1) + int32(22));
    EXPECT_EQ(row(22)->getMail().isRead, 1);
    // The open window keeps the copy it was opened with.
    EXPECT_EQ(detail()->getMail().isRead, 0);
}

TEST_F(MailBoxTest, TheDetailShowsFiveOfSevenAttachmentsAndAPressedOnesName) {
    receive(kList, listBody({mailBody(31, 1, 0, "r", "Gifts", "For you", attachments(7), 100),
                             mailBody(32, 1, 0, "r", "Two", "c", attachments(2))}));
    open();
    UIInformationMail* window = openDetail(31);
    ASSERT_NE(window, nullptr);
    UIScrollInformationMail* content = window->getContent();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->getName()->getString(), "Gifts");
    EXPECT_EQ(content->getContent()->getString(), "For you");
    // mailBody writes the base amount times 1 to 4, so a base of 100 shows as 100, 200, 300 and
    // 400.
    for (int coin = 0; coin < 4; ++coin)
        EXPECT_EQ(content->getCoinLabel(coin)->getString(), std::to_string(100 * (coin + 1)));
    // There are five slots for seven attachments; the sixth and seventh are left out without
    // disturbing the first five.
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_TRUE(content->getSlotIcon(slot)->isVisible()) << slot;
        EXPECT_EQ(content->getSlotCount(slot)->getString(), std::to_string(10 + slot));
    }
    EXPECT_TRUE(window->getTakeButton()->isEnabled());
    EXPECT_FALSE(content->getPopup()->isVisible());

    press(content->getSlotButton(4));
    EXPECT_TRUE(content->getPopup()->isVisible());
    EXPECT_TRUE(content->getPopupLabel()->isVisible());
    // Slot 4 holds the fifth attachment, id 5005 with count 10 + 4.
    EXPECT_EQ(content->getPopupLabel()->getString(), "Feather * 14");
    // A second press within 2 s starts the 2 s again.
    frames.steps(90, 1.0f / 60);
    press(content->getSlotButton(0));
    EXPECT_EQ(content->getPopupLabel()->getString(), "Herb * 10");
    // 150 frames, or 2.5 s, have now passed since the first press but only 1 s since the second. A
    // first countdown still running would have hidden the popup by now.
    frames.steps(60, 1.0f / 60);
    EXPECT_TRUE(content->getPopup()->isVisible());
    // That makes 126 frames, or 2.1 s, since the second press: the six frames beyond 2 s leave
    // room for rounding in the summed steps.
    frames.steps(66, 1.0f / 60);
    EXPECT_FALSE(content->getPopup()->isVisible());
    EXPECT_FALSE(content->getPopupLabel()->isVisible());
    press(window->getCloseButton());

    // Slots past the attachments stay blank and pressing one does nothing.
    UIScrollInformationMail* two = openDetail(32)->getContent();
    // Two attachments fill slots 0 and 1, which makes slot 2 the first blank one.
    EXPECT_TRUE(two->getSlotIcon(1)->isVisible());
    EXPECT_FALSE(two->getSlotIcon(2)->isVisible());
    EXPECT_FALSE(two->getSlotCount(2)->isVisible());
    press(two->getSlotButton(2));
    EXPECT_FALSE(two->getPopup()->isVisible());
}

TEST_F(MailBoxTest, TakingSendsTheRequestAndClosesAndATakenMailCannotBeTakenAgain) {
    WalkServer server;
    receive(kList,
            listBody({mailBody(41, 1, 0, "r", "t", "c", attachments(1)), mailBody(42, 1, 1, "r", "t", "c")}));
    open();
    UIInformationMail* window = openDetail(41);
    ASSERT_NE(window, nullptr);
    press(window->getTakeButton());
    EXPECT_EQ(server.bodies(kGetRequest), std::vector<std::string>{int32(41)});
    // The window closes on sending: no answer has been received at this point, so the stored mail
    // is still marked as not taken.
    EXPECT_EQ(detail(), nullptr);

    UIInformationMail* taken = openDetail(42);
    ASSERT_NE(taken, nullptr);
    // Mail 42 arrives with its taken flag at 1, and that turns the button off as soon as the
    // window opens.
    EXPECT_FALSE(taken->getTakeButton()->isEnabled());
}

TEST_F(MailBoxTest, DeletingAsksForTakenAttachmentsThenConfirmsAndSendsOneId) {
    WalkServer server;
    receive(kList,
            listBody({mailBody(51, 1, 0, "r", "t", "c", attachments(1)), mailBody(52, 1, 1, "r", "t", "c")}));
    open();
    press(row(51)->getDeleteButton());
    ASSERT_NE(UITips1::getShared(), nullptr);
    EXPECT_TRUE(UITips1::getShared()->isVisible());
    EXPECT_EQ(UITips1::getShared()->getLabel()->getString(), "Take the attachments first");
    // The confirmation window may not have been built yet or may exist hidden; either way the
    // player is not asked. The null test has to come first, as it guards the call after it.
    EXPECT_TRUE(UITips2::getShared() == nullptr || !UITips2::getShared()->isVisible());

    // This mail's attachments are taken, so the press goes on to the confirmation. No request is
    // expected before that is accepted.
    press(row(52)->getDeleteButton());
    UITips2* confirm = UITips2::getShared();
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(confirm->isVisible());
    EXPECT_EQ(confirm->getLabel()->getString(), "Delete this mail?");
    confirm->onClickButtonCallBack_Tips2Btn1(nullptr, kUp);
    // The body is a list, a count of 1 followed by the id, unlike the read and get requests, which
    // carry a bare id.
    EXPECT_EQ(server.bodies(kDeleteRequest), std::vector<std::string>{int32(1) + int32(52)});
    // Only the server's next list removes it.
    EXPECT_NE(row(52), nullptr);
    receive(kList, listBody({mailBody(51, 1, 0, "r", "t", "c", attachments(1))}));
    EXPECT_EQ(row(52), nullptr);
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(MailBoxTest, ClosingTheBoxEndsItAndItsLogicAndTheNextPressBuildsANewOne) {
    receive(kList, listBody({mailBody(61, 1, 0, "r", "t", "c")}));
    UIMail* mail = open();
    ASSERT_NE(mail, nullptr);
    // Closing lets go of the window, so this reference keeps it readable for the checks on its
    // parent and the stack. It has to be dropped before the logic's count means anything.
    engine::RefPtr<UIMail> kept(mail);
    engine::RefPtr<UIMailLogic> logic(mail->getLogic());
    press(mail->getCloseButton());
    // The UI stack takes the window out at this tick, not at the press.
    tick();
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(mail->getParent(), nullptr);
    EXPECT_FALSE(stacked(mail));
    kept.reset();
    // References still waiting in the pool would be included in the count below, so they are
    // released first.
    engine::AutoreleasePool::instance().drain();
    // The box held the last other reference: its listener goes with it.
    EXPECT_EQ(logic->retainCount(), 1u);
    logic.reset();
    // This list arrives with no box open. A listener left behind by the old one would be called
    // now, after its window is gone.
    receive(kList, listBody({mailBody(62, 1, 0, "r", "t", "c")}));

    UIMail* again = open();
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(rows().size(), 1u);
    // The new box is filled from the list stored while none was open: it shows mail 62, and
    // nothing of 61 remains.
    EXPECT_EQ(rows()[0]->getMail().mailId, 62);
}
