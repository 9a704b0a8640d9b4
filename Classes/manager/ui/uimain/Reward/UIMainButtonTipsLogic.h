#pragma once
// Builds the reward tips panel from the client state: the growth gift pack,
// the activity reward list and the online reward, each a cell; pressing a
// cell runs its entry and closes the panel.
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"

class UIMainButtonTips;
class UIMainButtonTips01;

class UIMainButtonTipsLogic : public engine::Ref {
public:
    static constexpr int kColumns = 4;
    static constexpr const char* kSheet = "20130603/Resources/ui_Huodong_01.plist";

    static UIMainButtonTipsLogic* create();
    ~UIMainButtonTipsLogic() override;

    void initView(UIMainButtonTips* panel);
    // Rebuilds the cells and sizes the panel.
    void setData();
    UIMainButtonTips01* createItem(int type, bool lit);
    void setButtonItemPosition(UIMainButtonTips01* cell, int index);
    void setViewSize(int count);
    void onClickButtonCallBack_UIMainButtonTipsBtn01(engine::Ref* sender, engine::ControlEvent event);

    const std::vector<engine::RefPtr<UIMainButtonTips01>>& getCells() const { return m_vecCells; }

private:
    void clearCells();

    UIMainButtonTips* m_pPanel = nullptr; // holds this logic
    std::vector<engine::RefPtr<UIMainButtonTips01>> m_vecCells;
};
