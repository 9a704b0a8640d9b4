#pragma once
// The game scene with its HUD, the message registry built, and what the item
// messages reach: the goods store, the callback events in the order raised,
// the HUD's refreshes and the guide's entry points.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "common/Packet/PacketFactoryManager.h"
#include "data/BaseGoods.h"
#include "data/GoodsData.h"
#include "engine/base/RefPtr.h"
#include "game_ui/UiFixture.h"
#include "net/socket/CCNetDataCenter.h"
#include "support/GameServerPeer.h"
#include "support/HudLogicDouble.h"
#include "support/WireBytes.h"

namespace items_test {

inline std::string int8(int value) {
    return testsupport::WireBytes().u8(value);
}
inline std::string int16(int value) {
    return testsupport::WireBytes().i16(value);
}
inline std::string int32(int32_t value) {
    return testsupport::WireBytes().i32(value);
}
inline std::string text(const std::string& value) {
    return testsupport::WireBytes().text(value);
}

// One raise: the event and its first three ints, or its first pointer.
struct Raise {
    int id;
    int a;
    int b;
    int c;
    bool operator==(const Raise& other) const {
        return std::tie(id, a, b, c) == std::tie(other.id, other.a, other.b, other.c);
    }
};
inline std::ostream& operator<<(std::ostream& out, const Raise& raise) {
    return out << "{" << raise.id << ", " << raise.a << ", " << raise.b << ", " << raise.c << "}";
}

// Records the raises of the item events in order, and the first pointer of
// each.
class Heard : public engine::Ref {
public:
    explicit Heard(std::initializer_list<int> ids = {6, 7, 8, 9, 10, 13, 18, 19, 20, 21, 22, 28, 29, 266, 383,
                                                     465}) {
        for (int id : ids)
            Events::EventInterface::PushCallbackEvent(id, this,
                                                      static_cast<Events::EVENT_EXE>(&Heard::onEvent));
    }
    ~Heard() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onEvent(Events::EventInfo& info) {
        const Events::EVENTPARAM* param = info.executeParam;
        raises.push_back({info.eventID, param ? param->nParam1[0] : 0, param ? param->nParam1[1] : 0,
                          param ? param->nParam1[2] : 0});
        pointers.push_back(param ? param->pParam[0] : nullptr);
        return 1;
    }
    std::vector<Raise> raises;
    std::vector<void*> pointers;
};

// The HUD controller with the item refreshes counted.
class RecordingHud : public UIMainLogic {
public:
    static RecordingHud* install() { return testsupport::installHudLogic<RecordingHud>(); }
    void refreshUIAttribute() override { ++attributeRefreshes; }
    void refreshHorseUI() override { ++horseRefreshes; }
    int attributeRefreshes = 0;
    int horseRefreshes = 0;
};

class ItemTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        g_pPacketFactoryManager = new PacketFactoryManager;
        ASSERT_TRUE(g_pPacketFactoryManager->Init());
    }
    void TearDown() override {
        delete g_pPacketFactoryManager;
        g_pPacketFactoryManager = nullptr;
        UiTest::TearDown();
    }

    // The body of a message as the receive path hands it on.
    static void receive(int id, const std::string& body) {
        const std::string payload = testsupport::GameServerPeer::payload(id, body);
        CCNetDataCenter::getInstance()->analyticalData(payload.data(), static_cast<int>(payload.size()));
    }

    static GoodsData& goods() { return *DataManager::getInstance()->getGoodsData(); }
    static BaseGoods* at(GoodsType type, int cell) {
        engine::IntDictionary* cells = goods().getGoods(type);
        return cells ? cells->objectForKeyAs<BaseGoods>(cell) : nullptr;
    }
    // A record of the goods at a cell, as a list would have stored it.
    static BaseGoods* put(GoodsType type, int cell, int id, int count = 1) {
        BaseGoods* record = type == GOODS_TYPE_BODY    ? static_cast<BaseGoods*>(BodyGoods::createGoods())
                            : type == GOODS_TYPE_BOOTH ? static_cast<BaseGoods*>(BoothGoods::createGoods())
                                                       : static_cast<BaseGoods*>(PackageGoods::createGoods());
        record->setId(id);
        record->setIndex(static_cast<int16_t>(cell));
        record->setCount(count);
        goods().addGoodsToDict(record, type);
        return record;
    }
};

} // namespace items_test
