#pragma once
// The split dialog's controller, made once by the HUD: it opens the dialog on
// event 40 for the goods, count and cell of the payload, closes it on 41,
// keeps the number to split off within 1 to count - 1 (0 for a stack of one)
// and sends the split on confirm.
#include <string>

#include "common/Event/CallbackEventID.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIOpenCloseLogic.h"

class UIPackageSplit;

class UIPackageSplitLogic
    : public UIOpenCloseLogic<UIPackageSplitLogic, UIPackageSplit, Events::CE_UI_PACKAGESPLIT_OPEN,
                              Events::CE_UI_PACKAGESPLIT_CLOSE> {
public:
    static constexpr const char* kSource = "Classes/manager/ui/uimain/package/UIPackageSplitLogic";

    // Toggles the dialog's visibility.
    void showUI();
    // Stores the goods and proposes count - 1.
    void setItem(int goodsId, int count, int cell);
    // A shown dialog shows the number.
    void updateUI();
    // The number within its bounds, then shown.
    void changeSplitNum(int number);
    // The edit box's text as a number: leading digits, letters read as 0,
    // beyond 32 bits counted as the nearest 32-bit value.
    void changeSplitNum(const std::string& text);
    // Forgets the goods and the number, hides the dialog and closes it.
    void hideUI();

    void onClickButtonCallBack_PackageSplitCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_PackageSplitConfirmBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_PackageSplitPlusBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_PackageSplitMinusBtn(engine::Ref* sender, engine::ControlEvent event);

    int getGoodsId() const { return m_nGoodsId; }
    int getCount() const { return m_nCount; }
    int getCell() const { return m_nCell; }
    int getSplitNum() const { return m_nSplitNum; }

private:
    friend UIOpenCloseLogic;
    UIPackageSplitLogic() = default;
    // The opening event's payload is the goods, count and cell.
    void onOpen(Events::EventInfo& info);

    int m_nGoodsId = -1;
    int m_nCount = 0;
    int m_nCell = -1;
    int m_nSplitNum = 0;
};
