#pragma once
// The jade list: a scroll view of twelve jade cells in six rows of two,
// made once by createScrollChilds.
#include <array>
#include <cstddef>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/marriage/UICouplesChangeJadeItem.h"

class UIMarriageLogic;

class UICouplesChangeJadeTips : public UILayoutWindow<UICouplesChangeJadeTips, UIMarriageLogic> {
public:
    static constexpr std::size_t kCells = 12;
    static constexpr std::size_t kColumns = 2;
    static constexpr const char* kCellLayout = "20130603/Files/Couples/UICouplesChangeJadeItem.ccbi";
    UI_LAYOUT_CREATOR(UICouplesChangeJadeTips)
    ~UICouplesChangeJadeTips() override;
    static const UILayoutMembers<UICouplesChangeJadeTips>& layoutMembers();
    static const UILayoutButtons<UICouplesChangeJadeTips>& layoutButtons();

    // A null controller is ignored.
    void setUIMarriageLogic(UIMarriageLogic* logic) {
        if (logic)
            m_pLogic = logic;
    }

    UI_BUTTON_HANDLER(UICouplesChangeJadeTipsCloseBtn)

    // Loads the twelve cells into the scroll view, six rows of two measured on
    // the first cell, the top row showing first; a second call does nothing.
    void createScrollChilds();
    UICouplesChangeJadeItem* getCell(std::size_t i) const;

    engine::ScrollView* getUICouplesChangeJadeItemList() const {
        return m_pUICouplesChangeJadeItemList.get();
    }
    CCSpriteButton* getUICouplesChangeJadeTipsCloseBtn() const {
        return m_pUICouplesChangeJadeTipsCloseBtn.get();
    }

private:
    engine::RefPtr<engine::ScrollView> m_pUICouplesChangeJadeItemList;
    engine::RefPtr<CCSpriteButton> m_pUICouplesChangeJadeTipsCloseBtn;
    std::array<engine::RefPtr<UICouplesChangeJadeItem>, kCells> m_arrCells;
};

UI_LAYOUT_LOADER(UICouplesChangeJadeTips, engine::LayerLoader)
