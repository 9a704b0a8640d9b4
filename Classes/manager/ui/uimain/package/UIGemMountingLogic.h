#pragma once
// The gem inlay window's logic: the piece of equipment (goods id and cell),
// its gem slots from the inlay state record, and the inlay and removal
// requests. It lives with the HUD; the window is made again at each opening.
#include <array>
#include <string>

#include "Packets/equipstrengthen/GCEquipStrengthQuery.h"
#include "common/Event/EventInterface.h"
#include "manager/ui/UIBaseLogic.h"

class UIGemMounting;

class UIGemMountingLogic : public UIBaseLogic {
public:
    static constexpr const char* kEmptySlotFrame = "ui_CommonItemBg.png";

    static engine::Ref* createLogic();
    bool init() { return true; }

    void setUI(UIGemMounting* window) { m_pWindow = window; }
    UIGemMounting* getUI() const { return m_pWindow; }
    // 42 opens the window for a piece (payload: goods id, cell); 211 is a
    // bag pick while it is open.
    int onEvent(Events::EventInfo& info);
    void refurbish(const Packets::EquipGemSlots& record);
    void sendInlay() {}
    void sendPop(int slot);
    // The close button: the pick registration goes and the window is discarded.
    void close();
    void closeUI();

    int getSlotCount() const { return m_nSlots; }
    int getEquipCell() const { return m_nEquipCell; }
    // What slot i (0-4) shows: a picture file or the empty slot's frame.
    const std::string& getSlotPicture(int i) const { return m_slotPictures[static_cast<std::size_t>(i)]; }

private:
    void open(const Events::EVENTPARAM* payload);
    void pick(const Events::EVENTPARAM* payload);

    UIGemMounting* m_pWindow = nullptr; // the window holds this logic
    int m_nEquipGoodsId = 0;
    int m_nEquipCell = 0;
    int m_nSlots = 0;
    std::array<int, 5> m_nGems{};
    std::array<int, 5> m_nGemBytes{};
    std::array<std::string, 5> m_slotPictures;
};
