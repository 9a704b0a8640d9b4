#pragma once
// The login controller of a running login scene over its login window, read
// from a fixture layout that holds the nodes the road fills (the pages, the
// server page with its table and last-server row, the role pages and the
// delete-role dialog). The game server is a loopback peer, as in the network
// manager's tests.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/custom/ui/CustomTableView.h"
#include "game_net/NetTestSupport.h"
#include "manager/ModalDialog.h"
#include "manager/scene/login/LoginLogic.h"
#include "support/FrameStepper.h"

namespace logintest {

struct Server {
    int id;
    int type;
    int area;
    const char* name = "";
    int head = 0;
};

class LoginTest : public nettest::NetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The window's node of that name, of class T.
    template <class T> T* node(const std::string& name) {
        T* found = dynamic_cast<T*>(logic->getLoginWindowNode(name));
        if (!found)
            ADD_FAILURE() << "the login window has no " << name << " of that class";
        return found;
    }
    CustomTableView* serverTable() { return node<CustomTableView>("ScrollLoginServerList"); }
    void setServers(const std::vector<Server>& servers, int lastServerId = -1);
    // The rows of the table's cells in use, in index order.
    std::vector<class UILoginServerBar*> tableRows();
    void sendAndWait(testsupport::GameServerPeer& peer, const std::string& frame, std::size_t frames);
    // Frames after the first `skip` the peer got, once the client had time to send more.
    std::vector<std::string> framesAfter(testsupport::GameServerPeer& peer, std::size_t count);
    void step(float seconds);

    LoginLogic* logic = nullptr;
    testsupport::FrameStepper frames;
};

// A server message's frame as the peer writes it.
std::string serverFrame(int id, const std::string& body);

} // namespace logintest
