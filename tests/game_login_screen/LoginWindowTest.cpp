// The login window and the delete-role dialog: binding, forwarding to the
// controller, selector resolution and the server table's wiring.
#include <string>
#include <vector>

#include "LoginFixture.h"
#include "engine/ui/TableViewCell.h"
#include "manager/scene/login/UILoginDeleteRole.h"

namespace {

using namespace logintest;

// Records the table questions the window forwards.
class TableLogic : public LoginLogic {
public:
    // Answers with two fixed rows and notes each question, so a test can check the order in which
    // the table asked.
    unsigned int numberOfCellsInTableView(engine::TableView* /*table*/) override {
        asked.push_back("count");
        return 2;
    }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override {
        asked.push_back("cell " + std::to_string(idx));
        // Takes a used cell back from the table first and makes a new one only if there is none,
        // since the table needs a cell for each row it asks about.
        engine::TableViewCell* cell = table->dequeueCell();
        return cell ? cell : engine::TableViewCell::create();
    }
    // At a height of 58 the list's 174 hold three rows, so both rows fit without scrolling.
    engine::Size cellSizeForTable(engine::TableView* /*table*/) override { return engine::Size(592, 58); }
    std::vector<std::string> asked;
};

class LoginWindowTest : public LoginTest {
protected:
    // The window as the layout loader builds it, with no controller.
    UILogin* loadWindow() {
        // Nothing else holds a window loaded without a scene, so the fixture keeps a reference for
        // the length of the test. A root of another class ends up as null.
        window =
            dynamic_cast<UILogin*>(CCBLoader::GetMe()->GetNode("20130603/Files/Login/UILogin.ccbi", nullptr));
        return window.get();
    }
    // Sends the event straight to the control without a touch. A failed assertion leaves only this
    // helper, and the calling test carries on.
    static void press(engine::Node* node) {
        auto* control = dynamic_cast<engine::Control*>(node);
        ASSERT_NE(control, nullptr);
        control->sendActionsForControlEvents(kUp);
    }

    engine::RefPtr<UILogin> window;
};

TEST_F(LoginWindowTest, ButtonsReachTheControllerOnlyOnceOneIsAttachedAndKeepIt) {
    ASSERT_NE(loadWindow(), nullptr);
    // Pressing before a controller is attached must do nothing, neither crash nor reach the
    // platform.
    press(window->getMember("LoginLoginBtn"));
    EXPECT_EQ(countCalls("VkPlatform.LoginPlaform"), 0) << "no controller yet";
    // The table may ask for its rows before a controller exists, and gets zero.
    EXPECT_EQ(window->numberOfCellsInTableView(nullptr), 0u);

    engine::RefPtr<LoginLogic> logic(new LoginLogic());
    // A new object starts with one reference and the RefPtr adds its own. Releasing the first
    // leaves the RefPtr as the only holder here, so the controller is freed with it.
    logic->release();
    window->setLoginLogic(logic.get());
    window->setLoginLogic(nullptr);
    EXPECT_EQ(window->getLoginLogic(), logic.get()) << "null keeps the controller";
    press(window->getMember("LoginLoginBtn"));
    EXPECT_EQ(countCalls("VkPlatform.LoginPlaform"), 1);
    // A platform login stops the director's animation; it is started again so the shared director
    // is not left stopped.
    engine::Director::getInstance()->startAnimation();
}

TEST_F(LoginWindowTest, MembersBindByNameAndKind) {
    ASSERT_NE(loadWindow(), nullptr);
    EXPECT_NE(window->getMemberAs<engine::ControlButton>("LoginLoginBtn"), nullptr);
    EXPECT_NE(window->getMemberAs<CustomEditBox>("LoginAccountInputbox1"), nullptr);
    EXPECT_NE(window->getMemberAs<CustomTableView>("ScrollLoginServerList"), nullptr);
    EXPECT_NE(window->getMemberAs<engine::Layer>("ChooseRoleLayer"), nullptr);
    // Both lookups give null, for a known member the layout leaves out and for a name the window
    // does not have. Callers cannot tell the two apart.
    EXPECT_EQ(window->getMember("LoginLocalLayer"), nullptr) << "not in the layout";
    EXPECT_EQ(window->getMember("NotAMember"), nullptr);

    // A sprite where a label belongs, and a plain node where a server row
    // belongs, both bind empty with the check line; loading goes on.
    for (const char* name : {"LoginFirstLabel01", "LoginServerLastSelectNode"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(window->getMember(name), nullptr);
        EXPECT_TRUE(capture.contains(std::string("layout member ") + name + " is of another class"));
    }
    EXPECT_TRUE(capture.contains("onAssignCCBMemberVariable"));

    // The dialog is its own class and binds its own members.
    auto* dialog = window->getMemberAs<UILoginDeleteRole>("DeleteRoleDlg");
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->getPopupBigClose(), nullptr);
    EXPECT_NE(dialog->getChooseRoleDelete(), nullptr);
    // The layout has a sprite under this name, so the label stays null while the dialog's other
    // members still bind.
    EXPECT_EQ(dialog->getDeleteMPtxt(), nullptr);
    EXPECT_TRUE(capture.contains("layout member DeleteMPtxt is of another class"));
}

TEST_F(LoginWindowTest, TheThirtyFourSelectorsResolveAndNothingElse) {
    ASSERT_NE(loadWindow(), nullptr);
    // Nineteen names are listed and the loops add the regular ones: 7 for creating a role and 4 x
    // 2 = 8 for the role nodes, 34 in all. A new button handler needs its name here and a new
    // total below.
    std::vector<std::string> names = {"LoginAccountBtn1",
                                      "LoginAccountBtn4",
                                      "LoginCoverBtn1",
                                      "LoginCoverBtn2",
                                      "LoginLoginBtn",
                                      "LoginEnterGameBtn",
                                      "LoginLogoutBtn",
                                      "LoginServerBackBtn",
                                      "LoginServerRecommendBtn",
                                      "LoginServerAreaBtn01",
                                      "LoginServerAreaBtn02",
                                      "LoginServerAreaBtn03",
                                      "LoginServerEnterBtn",
                                      "LoginChooseRoleBtn1",
                                      "LoginChooseRoleBtn2",
                                      "LoginChooseRoleBtn3",
                                      "LoginPlatformZelqLayerBtn1",
                                      "LoginPlatformZelqLayerBtn2",
                                      "LoginPlatformZelqLayerLogoutBtn"};
    for (int n = 1; n <= 7; ++n)
        names.push_back("LoginCreateRoleBtn" + std::to_string(n));
    for (int n = 1; n <= 4; ++n)
        for (int b = 1; b <= 2; ++b)
            names.push_back("LoginChooseRoleNode" + std::to_string(n) + "Btn" + std::to_string(b));
    ASSERT_EQ(names.size(), 34u);
    // A second window of the same class, used as a foreign target: a selector resolves only when
    // the target is the very object asked.
    engine::RefPtr<UILogin> other(UILogin::create());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_NE(window->onResolveCCBCCControlSelector(window.get(), "onClick" + name + ":"), nullptr);
        EXPECT_EQ(window->onResolveCCBCCControlSelector(other.get(), "onClick" + name + ":"), nullptr);
        // The buttons are controls and not menu items, so the menu resolver has to stay empty for
        // the same names.
        EXPECT_EQ(window->onResolveCCBCCMenuItemSelector(window.get(), "onClick" + name + ":"), nullptr);
    }
    // Near misses: one name lacks the closing colon, one is numbered 8 where the last is 7. They
    // show that names are compared whole and not by their beginning.
    for (const char* selector : {"onClickLoginBtn:", "onClickLoginLoginBtn", "onClickLoginCreateRoleBtn8:",
                                 "onClickLoginServerBarBtn:", "onClickPopupBigClose:"})
        EXPECT_EQ(window->onResolveCCBCCControlSelector(window.get(), selector), nullptr) << selector;

    auto* dialog = window->getMemberAs<UILoginDeleteRole>("DeleteRoleDlg");
    ASSERT_NE(dialog, nullptr);
    for (const char* selector :
         {"onClickTeamPopupBigClosebtn:", "onClickChooseRolecancel:", "onClickChooseRoleDelete:"}) {
        EXPECT_NE(dialog->onResolveCCBCCControlSelector(dialog, selector), nullptr) << selector;
        EXPECT_EQ(dialog->onResolveCCBCCControlSelector(window.get(), selector), nullptr) << selector;
    }
    // The close button's member is PopupBigClose but its selector is onClickTeamPopupBigClosebtn:,
    // so a selector formed from the member's name finds nothing.
    EXPECT_EQ(dialog->onResolveCCBCCControlSelector(dialog, "onClickPopupBigClose:"), nullptr);
}

TEST_F(LoginWindowTest, TheServerTableAsksTheControllerForTheCountFirst) {
    ASSERT_NE(loadWindow(), nullptr);
    engine::RefPtr<TableLogic> logic(new TableLogic());
    logic->release();
    // The controller is attached before reloadData, since the window passes the table's questions
    // on to whichever controller it holds.
    window->setLoginLogic(logic.get());
    auto* table = window->getMemberAs<CustomTableView>("ScrollLoginServerList");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getVerticalFillOrder(), engine::TableViewVerticalFillOrder::TopDown);
    table->reloadData();
    // At least a count and a cell must have been asked. The assertion also keeps front() from
    // being called on an empty list.
    ASSERT_GE(logic->asked.size(), 2u);
    EXPECT_EQ(logic->asked.front(), "count");
    // Searches the whole list, because the table may ask for the count more than once before the
    // first cell.
    EXPECT_NE(std::find(logic->asked.begin(), logic->asked.end(), "cell 0"), logic->asked.end());
}

TEST_F(LoginWindowTest, TheDeleteRoleDialogShowsAtTheNextFrame) {
    LoginLogic* logic = runLogin();
    ASSERT_NE(logic, nullptr);
    UILogin* shownWindow = logic->getUILogin();
    auto* dialog = shownWindow->getMemberAs<UILoginDeleteRole>("DeleteRoleDlg");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isVisible());
    // The running login screen has handed its controller to the dialog too, so the dialog's
    // buttons can act without going through the window.
    EXPECT_EQ(dialog->getLoginLogic(), logic);
    EXPECT_EQ(dialog->getPopupBigClose()->getTouchPriority(), 200);
    // Asks for the dialog; it is still hidden when the call returns and appears with the next
    // frame. Code that reads its visibility in the same frame gets the old answer.
    shownWindow->startTouchPriority();
    EXPECT_FALSE(dialog->isVisible());
    frames.step(1.0f / 60);
    EXPECT_TRUE(dialog->isVisible());
}

} // namespace
