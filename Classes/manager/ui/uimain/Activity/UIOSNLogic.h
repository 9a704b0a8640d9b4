#pragma once
// The open-server notice's controller. The HUD controller makes it on first
// use and keeps it; the window stays a hidden child of the HUD between uses
// and is shown when the notice arrives.
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

struct CST_CUIOSN;
class CustomScrollView;
class UIOSN;
namespace engine {
class Array;
class Node;
} // namespace engine

class UIOSNLogic : public UIBaseLogic {
public:
    static constexpr const char* kSheet = "20130603/ResourcesNew/UI_n_FengceHD_01.plist";
    static constexpr int kItemTipEvent = 198;
    // Page kinds by entry id.
    enum Kind { kThreeRewards = 1, kRewardRows = 2, kBosses = 3, kTwoRewards = 4 };

    // One item of a reward text: "id*count".
    struct Reward {
        int id = 0;
        int count = 0;
    };
    // Items separated by ";"; an item without "*" is left empty (not parsed).
    static std::vector<std::pair<bool, Reward>> parseRewards(const std::string& text);

    static UIOSNLogic* createUIOSNLogic();
    ~UIOSNLogic() override;

    bool init();
    void OpenUIOSN();
    void InitUIServerActivity();
    int addUIScrollOSN(const CST_CUIOSN& entry, engine::Node* container);
    void updateItemPosition(int length, CustomScrollView* view, bool horizontal);
    int getItemIndex(int id) const;
    static int getItemType(int id);
    void selectOSNItem(engine::Ref* button);
    void refrshBoss(engine::Array* states);
    void onClickItemCallback(engine::Ref* itemId);
    void onClickButtonCallBack_UIOSNCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIScrollOSNBtn(engine::Ref* sender, engine::ControlEvent event);

    void forgetWindow(UIOSN* window);
    UIOSN* getWindow() const { return m_pWindow.get(); }
    engine::Ref* getSelectedButton() const { return m_pSelectedButton; }
    engine::Array* getListButtons() const { return m_pListButtons.get(); }

private:
    UIOSNLogic() = default;
    void showRewardRows(const CST_CUIOSN& entry);
    void showBosses(const CST_CUIOSN& entry);

    engine::RefPtr<UIOSN> m_pWindow;
    engine::RefPtr<engine::Array> m_pListButtons;
    engine::Ref* m_pSelectedButton = nullptr; // lies in the list
};
