#pragma once
// The controller of the daily gameplay window: it asks for a tab's list,
// rebuilds the rows from whichever list arrives, pages the row area with the
// two arrows and shows the boss tips popup. The window is its only holder.
#include <vector>

#include "Packets/gamePlay/GamePlayLists.h"
#include "common/Event/EventDefine.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/UIBaseLogic.h"

class CustomScrollView;
class UIGameplay;
class UIGameplayBossTips;
namespace engine {
class ControlButton;
class Node;
class Sprite;
} // namespace engine

// The tab number, as CGGamePlay sends it.
enum GameplayType { GameplayType_BiZuo = 1, GameplayType_FB = 2, GameplayType_Boss = 3 };

class UIGameplayLogic : public UIBaseLogic, public engine::ScrollViewDelegate {
public:
    // The list events, in the order they are registered.
    static constexpr int kEventFB = 405;
    static constexpr int kEventBoss = 406;
    static constexpr int kEventEveryDay = 408;
    static constexpr int kEventBiZuo = 409;
    static constexpr int kEventBossInfo = 407;

    ~UIGameplayLogic() override;

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // Registers the list listeners, then keeps the view and its row area.
    void initView(UIGameplay* view);
    void setLayer(GameplayType type);
    void setLayer(GameplayType type, engine::ControlButton* button);
    void setStartPage(int page) { m_nStartPage = page; }
    int getStartPage() const { return m_nStartPage; }
    // Hides the window and lets the HUD release it (this controller goes with it).
    void remove();

    int onEvent(Events::EventInfo& info);

    void initFBView(const Packets::CGamePlayFBDataList& list);
    void initBiZuoView(const Packets::CGamePlayBiZuoDataList& list);
    void initBossView(const Packets::CGamePlayBossDataList& list);
    void initArrow(int count);

    engine::Node* createUIGameplayPart01Layer(Packets::GamePlayBiZuoRecord record, engine::Node* owner);
    engine::Node* createUIGameplayPart02Layer(const Packets::GamePlayFBRecord& record, engine::Node* owner);
    engine::Node* createUIGameplayPart03Layer(const Packets::GamePlayBossRecord& record, engine::Node* owner);
    void createUIGameplayBossTips();
    UIGameplayBossTips* getBossTips() const { return m_pBossTips; }

    // The picture of an activity icon, or the white fallback.
    static void setIcon(engine::Sprite* sprite, int iconId);
    // What a must-do row's button does for its action code (the window then closes).
    static void runAction(int code);

    void onClickButtonCallBack_UIGameplayLeftBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGameplayLeftBtn02(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGameplayLeftBtn03(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGameplayCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGameplayArrow01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGameplayArrow02(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGP01Btn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGP02Btn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGP03Btn01(engine::Ref* sender, engine::ControlEvent event);

private:
    // Rebuilds the rows from a list, each row made by `build`.
    template <class List, class Build> void rebuild(const List& list, Build&& build);
    // Empties the row area back to one view wide.
    void initScrollView();
    // Places a built row at index × its width; adds that width to the total.
    void placeRow(engine::Node* row, int index, float& total);
    // Widens the content past the view when the rows need it.
    void finishRows(float total);
    void setArrows(bool leftEnabled, bool rightEnabled);

    UIGameplay* m_pView = nullptr;
    UIGameplayBossTips* m_pBossTips = nullptr;
    std::vector<engine::ControlButton*> m_vecTabs;
    CustomScrollView* m_pScrollView = nullptr;
    int m_nStartPage = 1;
};
