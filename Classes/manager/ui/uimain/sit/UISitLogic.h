#pragma once
// The meditation logic of the main screen's panel: 366 shows the panel
// (refreshed each second), 367 hides it, 368 opens the partner chooser on its
// first page. The chooser is the logic's own; the panel holds the logic.
#include <array>
#include <cstdint>

#include "common/Event/EventDefine.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UIRealmSearchPlayer;
class UIRealmTips01;

class UISitLogic : public UIBaseLogic {
public:
    static constexpr int kRows = 6;
    // A new auto-released logic for the panel.
    static UISitLogic* create(UIRealmTips01* panel);
    ~UISitLogic() override;
    bool init(UIRealmTips01* panel);

    int onEvent(Events::EventInfo& info);
    void forgetPanel(UIRealmTips01* panel);

    // The panel: the groups by kind, refreshed and shown; hidden.
    void showPanel();
    void hidePanel();
    // The gains, the time since the start and the partner; then again in a second.
    void refresh();
    // The chooser on page 0 with row 0 selected, shown and stacked.
    void openChooser();
    void fillPage(int page);
    void selectRow(int row);

    // ---- presses of the panel and the chooser ----
    void onClickButtonCallBack_UIRTBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIRTBtn02(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIRTBtn03(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIRSPBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIRSPBtn02(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIRSPCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIRSPLeftarrow(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIRSPRightarrow(engine::Ref* sender, engine::ControlEvent event);
    // The confirm box's yes: CGSit goes out and its answer may end the application.
    void onConfirmSit(engine::Ref* object);

    UIRealmSearchPlayer* getChooser() const { return m_pChooser.get(); }
    int getPage() const { return m_nPage; }
    int getSelectedRow() const { return m_nSelectedRow; }

    // "%02d:%02d:%02d" of the seconds (hours may pass 24); a negative span is 0.
    static std::string formatDuration(int64_t seconds);

private:
    void confirmSit();
    // The list index the selected row stands for.
    int selectedEntry() const { return m_nPage * kRows + m_nSelectedRow; }
    int entryCount() const;

    engine::RefPtr<UIRealmSearchPlayer> m_pChooser;
    UIRealmTips01* m_pPanel = nullptr;
    std::array<engine::RefPtr<CCSpriteButton>, kRows> m_arrRowButtons;
    std::array<engine::RefPtr<engine::LabelTTF>, kRows> m_arrRowNames;
    std::array<engine::RefPtr<engine::Sprite>, kRows> m_arrRowIcons;
    std::array<engine::RefPtr<engine::LabelTTF>, kRows> m_arrRowLevels;
    bool m_bRows = false;
    int m_nPage = 0;
    int m_nSelectedRow = 0;
};
