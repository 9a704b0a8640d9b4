#pragma once
// Fills the share-reward window from the share states in the client state:
// four daily rows and as many achievement rows as the server listed (never
// fewer than four row heights). One share or claim waits at a time: the
// pending tag names its row until the answer or the next list.
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UIShareActivity;
class UIShareActivityList;
class UIActivityShareTips;

class UIShareActivityLogic : public UIBaseLogic {
public:
    static constexpr int kDailyRows = 4;
    static constexpr int kFirstAchievementRows = 16;
    static constexpr int kRowHeight = 120;
    static constexpr int kDailyTagStep = 1000;

    // A new logic (auto-released) with the window's rows and prompt built.
    static UIShareActivityLogic* createLogic(UIShareActivity* window);
    bool init() { return true; }

    void refreshUI();
    // The answer to a share (share true) or a claim of the pending row.
    void refreshShareButton(bool share, bool success);
    void showDataShare();
    void showAchShare();
    void showTips(int kind);
    void setListItem(UIShareActivityList* row, const std::string& reward, const std::string& title,
                     const std::string& description, int icon, int state, bool daily);

    void onClickButtonCallBack_UIShareActivityLeftBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIShareActivityLeftBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIShareActivityCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIShareActivityListBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIShareActivityListBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIShareActivityListBtn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_uisharetipsBtn01(engine::Ref* sender, engine::ControlEvent event);

    UIShareActivity* getWindow() const { return m_pWindow; }
    UIActivityShareTips* getTips() const { return m_pTips; }
    int getPendingTag() const { return m_nPendingTag; }
    UIShareActivityList* getDailyRow(int n) const { return m_vecDailyRows[n].get(); }
    const std::vector<engine::RefPtr<UIShareActivityList>>& getAchievementRows() const {
        return m_vecAchievementRows;
    }

private:
    UIShareActivityList* loadRow(engine::Node* parent, int tag);
    // The share kind of a row's tag; 0 when the lists hold none there.
    int kindOfTag(int tag) const;
    UIShareActivityList* rowOfTag(int tag) const;

    UIShareActivity* m_pWindow = nullptr;   // the window holds this logic
    UIActivityShareTips* m_pTips = nullptr; // a child of the window
    int m_nPendingTag = 0;
    std::vector<engine::RefPtr<UIShareActivityList>> m_vecDailyRows;
    std::vector<engine::RefPtr<UIShareActivityList>> m_vecAchievementRows;
};
