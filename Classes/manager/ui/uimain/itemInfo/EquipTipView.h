#pragma once
// The description of a piece of equipment: equip point and grade, the
// strengthen stars, the base, appended and inlaid attributes and the empty
// gem holes of its point, in the quality colour of the piece.
#include <array>
#include <vector>

#include "engine/base/Colour.h"
#include "manager/ui/uimain/itemInfo/TipView.h"

class EquipTipView : public TipView {
public:
    static constexpr int kStars = 10;
    static constexpr int kBaseRows = 3;
    static constexpr int kAppendRows = 4;
    static constexpr int kGemRows = 6;
    static constexpr int kHoleKinds = 4;
    // Base rows: first name, first value, second name, second value; appended
    // rows: name, value, limit caption, limit value; gem rows: icon, gem name,
    // attribute name, value.
    using Row = std::array<engine::Node*, 4>;

    EquipTipView();

    // Needs both; either null only reports.
    void showUI(GoodsItem* item, EquipDynamicInfo* info) override;
    void updateUI(GoodsItem* item, EquipDynamicInfo* info) override;
    virtual engine::Colour3B getFontColor() const { return m_fontColor; }
    virtual void setFontColor(const engine::Colour3B& colour) { m_fontColor = colour; }
    // Lines from the base attributes down; answers the last y used.
    virtual int resetUIWithScrollView(engine::Node* scroll, const engine::Size& contentSize,
                                      engine::Node* container);

    // The empty gem holes an equip point has: 0 none, else the caption 1 to 4.
    static int gemHoleKind(int position);

    engine::Node* m_pLine = nullptr;
    engine::Colour3B m_fontColor;
    int m_nGemHoleKind = 0;
    engine::LabelTTF* m_pPoint = nullptr;
    engine::LabelTTF* m_pGrade = nullptr;
    engine::LabelTTF* m_pStrengthenFlag = nullptr;
    engine::LabelTTF* m_pStrengthenLevel = nullptr;
    engine::Node* m_pStrengthenStar = nullptr;
    std::vector<engine::Node*> m_vecStars;
    engine::Node* m_pEffectFlag = nullptr;
    std::vector<Row> m_vecBaseRows;
    engine::Node* m_pAddEffectFlag = nullptr;
    std::vector<Row> m_vecAppendRows;
    engine::Node* m_pGems = nullptr;
    std::vector<Row> m_vecGemRows;
    std::array<engine::Node*, kHoleKinds> m_arrHoleCaptions{};

protected:
    void showStrengthen(EquipDynamicInfo& info);
    void showBase(EquipDynamicInfo& info);
    void showAppend(EquipDynamicInfo& info);
    void showInlay(EquipDynamicInfo& info);
    // The binding, time and description lines from z down, then the scroll;
    // answers the description's y.
    int placeTail(int z, engine::Node* scroll, const engine::Size& contentSize, engine::Node* container);
};
