#pragma once
// The drop notices: each drop the server announces is first shown on the
// map where it fell (an item as a bouncing parcel, a currency gain as a
// rising "+amount" row); an item's parcel then flies to the bottom of the
// screen and a notice with its icon, name and count is shown there, one
// notice at a time, newest first.
#include <deque>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "manager/ui/UIBaseLogic.h"

namespace engine {
class Layer;
class Node;
} // namespace engine

class UIDropLogic : public UIBaseLogic {
public:
    static constexpr const char* kSource = "Classes/manager/ui/uimain/drop/UIDropLogic";
    // Kinds of the two currencies: spirit stones and true essence.
    static constexpr int kSpiritStone = -1;
    static constexpr int kTrueEssence = -2;

    // One queued notice.
    struct DropInfo {
        int kind = 0;
        int amount = 0;
        std::string name;
        std::string icon;
        short value = 0;
        int order = 0;
    };

    // Auto-released; null when init fails.
    static UIDropLogic* create();
    ~UIDropLogic() override;
    // Makes the drop layer and adds it to the main UI.
    virtual bool init();

    // Shows one drop on the map; the display order is its place in its batch.
    void addDrop(int amount, const std::string& name, const std::string& icon, int kind,
                 const engine::Point& position, short value, int order);
    void setActive(bool active) { m_bActive = active; }
    bool isActive() const { return m_bActive; }
    // When active, shows the front record and clears the flag.
    void runAddDropAction();
    // Shows the front record as a notice.
    void runDropAction();
    // Ends the notice that holds the node and shows the next.
    void dropSelfCallBack(engine::Node* node);
    // Removes the node from its parent when given; a record enters the queue
    // at the front and the notice display starts when active.
    void runEffectCallBack(engine::Node* node, const DropInfo* record);
    // The end of a drop's map animation.
    void dropSetLayerCallBack(engine::Node* node, const DropInfo& record);
    // Drops the last queued record while the queue holds more than the limit.
    void resetDropsPosition();
    // Removes every child of the drop layer.
    void clear();
    void onClickButtonCallBack_UIItemDropLookupBtn(engine::Ref* sender);
    // Pauses the scheduled updates of the logic while the queue is empty.
    void updateAction(float dt);

    engine::Layer* getDropLayer() const { return m_pDropLayer.get(); }
    const std::deque<DropInfo>& getQueue() const { return m_queue; }
    const engine::Size& getNoticeSize() const { return m_noticeSize; }
    int getLimit() const { return m_nLimit; }
    int getLastKind() const { return m_nLastKind; }
    short getLastValue() const { return m_nLastValue; }
    // The notice shown now, or null.
    engine::Node* getNotice() const;

private:
    void showItemOnMap(const DropInfo& record, const engine::Point& position);
    void showCurrencyOnMap(const DropInfo& record, const engine::Point& position);
    // Puts a 100 x 100 carrier onto the map at the drop's place; null without a map.
    engine::Node* addCarrier(const engine::Point& position);
    // The parcel's flight to the bottom of the screen.
    void flyParcel(engine::Node* parcel);

    engine::RefPtr<engine::Layer> m_pDropLayer;
    std::deque<DropInfo> m_queue;
    engine::Size m_noticeSize{200, 60};
    bool m_bNoticeSized = false;
    int m_nLimit = 9;
    float m_fDisplayTime = 3.0f;
    bool m_bActive = true;
    int m_nLastKind = -1;
    short m_nLastValue = 0;
};
