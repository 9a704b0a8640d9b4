#pragma once
// The assistant: six pages of what the player can still gain today (page 1,
// three blocks of the profit reply) and what the character still needs
// (pages 2 to 6, the need rows by page kind). Each row's go button opens a
// feature, enters a map or walks there; the seventh left button opens the
// rise-order guide. The HUD controller holds the logic; init loads the window
// hidden, InitUIAssistant fills and shows it, releaseUI drops it.
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class CCSpriteButton;
class CustomScrollView;
class HelperData;
class UIAssistant;
class UIAssistantContent;

class UIAssistantLogic : public UIBaseLogic {
public:
    static constexpr int kPages = 6;
    // Block titles by type, the page-1 title with and without block A rows.
    static constexpr int kBlockTitleText = 100227;
    static constexpr int kProfitTitleText = 100218;
    static constexpr int kEmptyProfitTitleText = 100219;
    static constexpr int kRiseOrderChapter = 1;
    static constexpr int kRiseOrderReach = 0;

    // A new logic; the HUD controller keeps it.
    static UIAssistantLogic* createUIAssistantLogic();
    ~UIAssistantLogic() override;

    // Loads the window hidden when there is none; always true.
    bool init();
    // The page the window opens on: 1 to 6, anything else page 1.
    void SetUIDefPage(int page);
    int getDefaultPage() const { return m_nDefaultPage; }
    // Fills the six pages from the client state and shows the window.
    void InitUIAssistant();
    // Empties the daily blocks and drops the window; the need rows, the
    // server's standing state, stay for the next opening.
    void releaseUI();
    void clearData();

    UIAssistantContent* createHelperPro(int type, int pageIndex);
    void createHelperNeed(CustomScrollView* list, int pageKind, int pageIndex);
    void InitLiftBtnText();
    // Selects the button and scrolls to its page; false while a page change
    // runs or without a button.
    bool SetSelectBtn(CCSpriteButton* button, int page);

    void onClickButtonCallBack_UIAssistantLeftBtn(CCSpriteButton* button, int page);
    void onClickButtonCallBack_UIAssistantLeftBtn07(engine::Ref* sender = nullptr,
                                                    engine::ControlEvent event = 0);
    void onClickButtonCallBack_UIAssistantCloseBtn(engine::Ref* sender = nullptr,
                                                   engine::ControlEvent event = 0);
    void onClickBack_ChangePage(float page);
    void onClickBack_HelperA(HelperData* data);
    void onClickBack_HelperNeed(HelperData* data);

    // The window tells the logic when it goes.
    void forgetAssistant(UIAssistant* assistant);

    UIAssistant* getAssistant() const { return m_pAssistant.get(); }
    CCSpriteButton* getSelectedButton() const { return m_pSelectedButton; }
    bool isPageReady() const { return m_bPageReady; }

private:
    UIAssistantLogic() = default;
    // Removes every page's rows and blocks.
    void emptyPages();
    // Walks to the point of a row; a negative target means none.
    static void route(int x, int y, int sceneId, int target);

    // Lies on the window, which the logic holds.
    CCSpriteButton* m_pSelectedButton = nullptr;
    engine::RefPtr<UIAssistant> m_pAssistant;
    bool m_bPageReady = true;
    int m_nDefaultPage = 1;
};
