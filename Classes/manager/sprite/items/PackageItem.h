#pragma once
// The button of one bag or warehouse cell. A click moves the item to the
// other store while the bag and the warehouse windows are both open; else it
// asks the game server for the equipment details the item tip needs (the
// piece's own and those of the piece worn at its point) and opens the item
// once its own details are there.
#include "common/Event/EventInterface.h"
#include "common/custom/ui/CustomScrollControlButton.h"
#include "engine/base/RefPtr.h"

class GoodsItem;
class PackageGoods;

class PackageItem : public CustomScrollControlButton {
public:
    // Auto-released; null when init fails.
    static PackageItem* createWithGoodsItem(GoodsItem* goods, PackageGoods* record);
    ~PackageItem() override;

    // Holds both and shows the item's icon as the background (16-bit RGB565).
    virtual bool init(GoodsItem* goods, PackageGoods* record);
    using CustomScrollControlButton::init;

    // Called with the button and touch up inside when the item opens.
    void setOnClickItemCallback(engine::Ref* target, engine::SelControlHandler callback);
    // The highlight's look and, with zoom-on-touch, its zoom around the UI scale.
    void setHighlighted(bool highlighted) override;
    // One above the nearest visible scroll view holding the button.
    void updateTouchPriority();

    GoodsItem* getGoodsItem() const { return m_pGoodsItem.get(); }
    PackageGoods* getPackageGoods() const { return m_pPackageGoods.get(); }

    void onClickItemCallback(engine::Ref* sender, engine::ControlEvent event);
    // Moves the item to the other store when the bag and the warehouse are
    // both shown; true when it did.
    bool onItemChangeContainer();
    // Asks for this cell's missing equipment details; true when asked.
    bool requestEquipDynamicInfo();
    // Asks for the missing details of the piece worn at the item's point;
    // true when asked.
    bool requestMyEquipDynamicInfo();
    // Opens the item, unless a listener of the bag click takes it.
    void onClickItemCallbackTarget();
    int onEvent(Events::EventInfo& info);

private:
    engine::Ref* m_pClickTarget = nullptr;
    engine::SelControlHandler m_clickCallback = nullptr;
    engine::RefPtr<GoodsItem> m_pGoodsItem;
    engine::RefPtr<PackageGoods> m_pPackageGoods;
};
