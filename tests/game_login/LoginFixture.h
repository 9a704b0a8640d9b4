#pragma once
// The login controller of a running login scene over a stand-in login
// window: the nodes the road fills, made on first request under their layout
// names, the server table forwarding to the controller as the window does,
// the waiting layer and the server-row layout. The game server is a loopback
// peer, as in the network manager's tests.
#include <map>
#include <string>
#include <vector>

#include "common/custom/ui/CustomTableView.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TableView.h"
#include "game_net/NetTestSupport.h"
#include "manager/scene/login/LoginLogic.h"
#include "support/FrameStepper.h"

namespace logintest {

// Forwards the table's questions to the controller, as the login window does.
class TableForwarder : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    LoginLogic* logic = nullptr;
    engine::Size cellSizeForTable(engine::TableView* table) override {
        return logic->cellSizeForTable(table);
    }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int index) override {
        return logic->tableCellAtIndex(table, index);
    }
    unsigned int numberOfCellsInTableView(engine::TableView* table) override {
        return logic->numberOfCellsInTableView(table);
    }
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override {
        logic->tableCellTouched(table, cell);
    }
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
};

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

    // The window's node of that name, made as a T on first request.
    template <class T> T* node(const std::string& name) {
        auto found = m_nodes.find(name);
        if (found != m_nodes.end())
            return dynamic_cast<T*>(found->second.get());
        T* made = T::create();
        m_window->addChild(made);
        m_nodes[name] = made;
        return made;
    }
    // The server table, the last-server row (from the row layout) and the
    // other nodes of the server page.
    CustomTableView* serverTable();
    void buildServerPage();
    void setServers(const std::vector<Server>& servers, int lastServerId = -1);
    // The rows of the table's cells in use, in index order.
    std::vector<class UILoginServerBar*> tableRows();
    void sendAndWait(testsupport::GameServerPeer& peer, const std::string& frame, std::size_t frames);
    // Frames after the first `skip` the peer got, once the client had time to send more.
    std::vector<std::string> framesAfter(testsupport::GameServerPeer& peer, std::size_t count);
    void step(float seconds);

    LoginLogic* logic = nullptr;
    TableForwarder forwarder;
    testsupport::FrameStepper frames;

private:
    engine::Layer* m_window = nullptr;
    std::map<std::string, engine::RefPtr<engine::Node>> m_nodes;
};

// A server message's frame as the peer writes it.
std::string serverFrame(int id, const std::string& body);

} // namespace logintest
