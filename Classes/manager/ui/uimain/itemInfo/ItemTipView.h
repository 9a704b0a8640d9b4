#pragma once
// The description of an ordinary item: the task mark, the use-effect line
// (for the treasure-map kind, the spot the map points to) and the separator.
#include <string>

#include "manager/ui/uimain/itemInfo/TipView.h"

class ItemTipView : public TipView {
public:
    // The treasure-map kind, whose use text names a map spot.
    static constexpr int kMapKind = 85;
    static constexpr int kTaskKind = 13;

    // Accepts a null info.
    void showUI(GoodsItem* item, EquipDynamicInfo* info) override;
    void updateUI(GoodsItem* item, EquipDynamicInfo* info) override;
    virtual std::string getEffect1(GoodsItem* item, EquipDynamicInfo* info);
    // Lines from the job label down; answers 1.
    virtual int resetUIWithScrollView(engine::Node* scroll, const engine::Size& contentSize,
                                      engine::Node* container);

    engine::LabelTTF* m_pTaskFlag = nullptr;
    engine::LabelTTF* m_pUseFlag = nullptr;
    engine::LabelTTF* m_pEffect1 = nullptr;
    engine::Sprite* m_pLine = nullptr;
};
