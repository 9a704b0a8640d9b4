/*
 * Brings up a running login scene for each test and gives the tests helpers to feed it server
 * lists, game server frames and time. SetUp writes the layouts and the text database into the temp
 * directory before it creates the scene, because the login window is loaded from them. TearDown
 * ends the director and then clears the globals and singletons that the login code shares between
 * tests.
 */
#include "LoginFixture.h"

#include <chrono>
#include <thread>

#include "common/Packet/PacketFactoryManager.h"
#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "manager/UIManager.h"
#include "manager/effect/ParticleManager.h"
#include "manager/scene/login/LoginDataCenter.h"
#include "manager/scene/login/LoginGameScene.h"
#include "manager/scene/login/UILoginServerBar.h"
#include "manager/ui/CCBLoader.h"
#include "net/NetManager.h"
#include "net/socket/SocketClient.h"
#include "support/FixtureDb.h"
#include "support/GameNetFixture.h"
#include "support/LayoutSource.h"
#include "support/TipsLayouts.h"

namespace logintest {

namespace {

// SetUp writes this to the path that the LoginServerLastSelectNode entry of loginLayout refers to.
// The blockControl line ties the button to its handler by selector name.
const char kServerBarLayout[] = R"(
node UILoginServerBar
  size contentSize 592 58
  node CCControlButton root LoginServerBarBtn
    blockControl ccControl "onClickLoginServerBarBtn:" root 32
  node CCScale9Sprite root LoginServerBarSelectImg
  node CCLabelTTF root LoginServerBarName
  node CCLabelTTF root LoginServerBarPlayerNumFlag
  node CCLabelTTF root LoginServerBarPlayerNum
    position position 300 20
  node CCLabelTTF root LoginServerBarStatus0
  node CCLabelTTF root LoginServerBarStatus1
  node CCLabelTTF root LoginServerBarStatus2
  node CCLabelTTF root LoginServerBarStatus3
  node CCLabelTTF root LoginServerBarStatus4
  node CCSprite root LoginServerBarFlag
)";

// Loaded through the DeleteRoleDlg entry of loginLayout, so its file name in SetUp must stay the
// same as the one given there.
const char kDeleteRoleLayout[] = R"(
node UILoginDeleteRole
  size contentSize 400 300
  node CCControlButton root PopupBigClose
  node CCLabelTTF root DeletePlayerIDtxt
  node CCLabelTTF root DeleteMPtxt
  node CCLabelTTF root DeleteLvtxt
  node CCSpriteButton root ChooseRolecancel
  node CCSpriteButton root ChooseRoleDelete
)";

// The login window's layout: every page and the nodes of it the road reads.
std::string loginLayout() {
    std::string out = "node UILogin\n  size contentSize 1280 720\n";
    // Nesting is written as two spaces per level, so depth 2 puts four spaces before "node". A
    // property belongs to the node above it and sits one level deeper, which is why the lines
    // appended after depth 2 nodes start with six spaces.
    auto add = [&out](int depth, const char* kind, const std::string& name) {
        out += std::string(2 * depth, ' ') + "node " + kind + " root " + name + "\n";
    };
    add(1, "CCLayer", "LoginAccountLayer");
    add(2, "CCLabelTTF", "AccountErrorTip");
    add(2, "CCLabelTTF", "AccountErrorTip2");
    for (const char* name : {"LoginAccountInputbox1", "LoginAccountInputbox2"}) {
        add(2, "CustomEditBox", name);
        out += "      size preferedSize 200 40\n";
    }
    add(2, "CCNode", "LoginPlatformLayer");
    for (const char* name : {"LoginLoginBtn", "LoginEnterGameBtn", "LoginLogoutBtn"})
        add(3, "CCControlButton", name);
    for (const char* name : {"LoginFirstLabel01", "LoginName", "LoginFirstLabel02"})
        add(3, "CCLabelTTF", name);
    add(1, "CCLayer", "LoginServerLayer");
    add(2, "CustomTableView", "ScrollLoginServerList");
    out += "      size contentSize 592 174\n";
    add(2, "CCBFile", "LoginServerLastSelectNode");
    out += "      file ccbFile \"20130603/Files/Login/UILoginServerBar.ccb\"\n";
    for (const char* name : {"LoginServerLastSelectImg", "LoginServerRecommendImg"})
        add(2, "CCSprite", name);
    for (const char* name : {"LoginServerRecommendBtn", "LoginServerAreaBtn01", "LoginServerAreaBtn02",
                             "LoginServerAreaBtn03", "LoginServerEnterBtn"})
        add(2, "CCSpriteButton", name);
    // Each letter stands at the end of a family of node names. For J the create page gets
    // LoginCreateRoleIconJ, ImageJ, WordJ and AvatarJ with the same prefix, then
    // LoginCreateRoleIconJ2 and CreateRoleLayerNodeJ.
    const std::string letters = "JMTY";
    add(1, "CCLayer", "CreateRoleLayer");
    add(2, "CCSprite", "LoginCreateRoleTable");
    for (char letter : letters) {
        for (const char* part : {"Icon", "Image", "Word", "Avatar"})
            add(2, "CCSprite", std::string("LoginCreateRole") + part + letter);
        add(2, "CCSprite", std::string("LoginCreateRoleIcon") + letter + "2");
        add(2, "CCNode", std::string("CreateRoleLayerNode") + letter);
    }
    add(2, "CustomEditBox", "LoginCreateRoleInputbox");
    out += "      size preferedSize 200 40\n";
    add(2, "CCLabelTTF", "CreateRoleErrorTip");
    add(1, "CCLayer", "ChooseRoleLayer");
    add(2, "CCSprite", "LoginChooseRoleTable");
    for (char letter : letters)
        add(2, "CCSprite", std::string("LoginChooseRoleAvatar") + letter);
    // Slots count from 1, and the children repeat the slot's name as their prefix: slot 1 holds
    // LoginChooseRoleNode1Btn1, LoginChooseRoleNode1LabelJ, LoginChooseRoleNode1Effect and so on.
    for (int slot = 1; slot <= 4; ++slot) {
        const std::string node = "LoginChooseRoleNode" + std::to_string(slot);
        add(2, "CCNode", node);
        for (const char* button : {"Btn1", "Btn2"})
            add(3, "CCControlButton", node + button);
        for (char letter : letters)
            for (const char* part : {"Label", "Head"})
                add(3, "CCSprite", node + part + letter);
        add(3, "CCSprite", node + "Effect");
        add(3, "CCLabelTTF", node + "Name");
        add(3, "CCLabelTTF", node + "Level");
    }
    add(2, "CCBFile", "DeleteRoleDlg");
    out += "      file ccbFile \"20130603/Files/Login/UILoginDeleteRole.ccb\"\n";
    return out;
}

// Runs at both ends of a test, so that a test neither inherits the account, ids and error code of
// the one before nor leaves its own behind.
void resetLogin() {
    accounts.clear();
    password.clear();
    token.clear();
    userId = 0;
    playerId = 0;
    g_NET_ERROR_CODE = 0;
    // Deleting null does nothing, so this also works before a factory was ever made. The pointer
    // is cleared at once because the next call would otherwise delete the same object again.
    delete g_pPacketFactoryManager;
    g_pPacketFactoryManager = nullptr;
    CCBLoader::Release();
    UIManager::purgeSharedUIManager();
    ParticleManager::purgeInstance();
}

} // namespace

std::string serverFrame(int id, const std::string& body) {
    return testsupport::GameServerPeer::frame(testsupport::GameServerPeer::payload(id, body));
}

// A failed ASSERT leaves SetUp at that point; gtest then skips the test body but still runs
// TearDown.
void LoginTest::SetUp() {
    NetTest::SetUp();
    resetLogin();
    g_pPacketFactoryManager = new PacketFactoryManager;
    ASSERT_TRUE(g_pPacketFactoryManager->Init());
    const std::string login = "package/20130603/Files/Login/";
    testsupport::writeLayoutSource(temp, login + "UILoginServerBar.ccbi", kServerBarLayout);
    testsupport::writeLayoutSource(temp, login + "UILoginDeleteRole.ccbi", kDeleteRoleLayout);
    testsupport::writeLayoutSource(temp, login + "UILogin.ccbi", loginLayout());
    // The effects of the role pages.
    for (const char* effect : {"jiemianrenjiaoxia", "jiemianrenjiaoxias", "jiemianrenxuanzhong"})
        testsupport::writeLayoutSource(temp, std::string("package/20130323/effpic/") + effect + ".ccbi",
                                       "node CCNode\n  node CCParticleSystemQuad\n");
    testsupport::writeTipsLayouts(temp);
    // The refusal tests look their codes up in these rows, so ids and texts must match them: code
    // 92 shows "role busy", and row 77 with the argument 60 shows "refused 60", the argument
    // taking the place of $1.
    testsupport::FixtureDb::build(
        temp.file("package/high/tz9_gamedata"),
        "INSERT INTO t_language_flash (id, keyid, f_text) VALUES (2654, 'rec', 'new'), (2965, 'lv', 'lv'), "
        "(100272, 'one', 'Area $1'), (100273, 'range', 'Areas $1-$2'), (8004, 'job', 'pick a job'), "
        "(4984, 'j1', 'Blade'), (4983, 'j2', 'Bow');"
        "INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES "
        "(77, 'k77', 'refused $1', 0, 0), (40018, 'k40018', 'unknown account', 0, 0), "
        "(91, 'k91', 'name taken', 0, 0), (92, 'k92', 'role busy', 0, 0);");

    LoginGameScene* scene = LoginGameScene::creatLoginScene();
    ASSERT_NE(scene, nullptr);
    runScene(scene);
    // A borrowed pointer: a test that replaces the scene and goes on using the controller has to
    // hold a reference of its own.
    logic = scene->getLoginLogic();
    ASSERT_NE(logic, nullptr);
    ASSERT_NE(logic->getUILogin(), nullptr) << "the login window's layout did not load";
}

void LoginTest::TearDown() {
    // The running scene goes first, while the packet factory and the shared managers that
    // resetLogin removes still exist.
    engine::Director::getInstance()->end();
    resetLogin();
    NetTest::TearDown();
}

void LoginTest::setServers(const std::vector<Server>& servers, int lastServerId) {
    // Through the web service's answer, which alone sets the last server.
    std::string list;
    // The server {12, 0, 1} becomes an object with serverId 12, serverType 0, areaId 1, an empty
    // serverName and headImg 0. Names go in unescaped, so they must not contain quotes or
    // backslashes.
    for (const Server& s : servers) {
        if (!list.empty())
            list += ",";
        list += "{\"serverId\":" + std::to_string(s.id) + ",\"serverType\":" + std::to_string(s.type) +
                ",\"areaId\":" + std::to_string(s.area) + ",\"serverName\":\"" + s.name +
                "\",\"headImg\":" + std::to_string(s.head) + ",\"serverIp\":\"127.0.0.1:1\"}";
    }
    useHttpPeer();
    http->answer("POST", "/portalgate/cgi-bin/coming.qz", 200,
                 "{\"ret\":0,\"last_server_id\":" + std::to_string(lastServerId) + ",\"list\":[" + list +
                     "]}",
                 "application/json");
    // The answer has to be registered before this request goes out, and the list can be read only
    // after the wait.
    net().getZelqNameAndServerList();
    waitForAnswers();
    // A failure here returns from this helper only; the calling test carries on.
    ASSERT_EQ(net().getServerList()->count(), servers.size());
}

// Takes the number of rows from the controller and the cells from the table. An index without a
// cell of the expected class gives a null entry, so the entry at i still belongs to row i.
std::vector<UILoginServerBar*> LoginTest::tableRows() {
    std::vector<UILoginServerBar*> rows;
    CustomTableView* table = serverTable();
    for (unsigned int i = 0; i < logic->numberOfCellsInTableView(table); ++i) {
        auto* cell = dynamic_cast<CustomTableViewCell_T<UILoginServerBar*>*>(table->cellAtIndex(i));
        rows.push_back(cell ? cell->getContent() : nullptr);
    }
    return rows;
}

// The count is the total the peer has received since it connected, not the number of new frames:
// with the account login already there, waiting for one reply takes a count of 2.
void LoginTest::sendAndWait(testsupport::GameServerPeer& peer, const std::string& frame, std::size_t count) {
    ASSERT_TRUE(peer.send(frame));
    EXPECT_TRUE(pollUntil([&] { return peer.frames().size() >= count; })) << "frames did not arrive";
}

// Returns everything from the first frame on. After the count is reached it keeps dispatching for
// 20 rounds of about a millisecond, so that a frame sent without need also turns up and breaks the
// caller's comparison.
std::vector<std::string> LoginTest::framesAfter(testsupport::GameServerPeer& peer, std::size_t count) {
    EXPECT_TRUE(pollUntil([&] { return peer.frames().size() >= count; })) << "frames did not arrive";
    for (int i = 0; i < 20; ++i) {
        socket().dispatchRecvCallback(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return peer.frames();
}

void LoginTest::step(float seconds) {
    frames.step(seconds);
}

} // namespace logintest
