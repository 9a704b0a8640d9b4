#pragma once
// The blessing tree's controller: it opens the tree window when the server
// answers, shakes the tree once or ten times in a row behind the shake item
// and its confirmation boxes, plays the shake, flies the new drops into the
// store button and scrolls the result rows in a clipped region, and shows the
// hanging items and the three rewards. It also runs the tree store window,
// as the data source and delegate of its four row tables. The HUD makes it
// once (feature-logic slot 65); it listens to events 463 to 465 for its life.
#include <vector>

#include "Packets/Activity/blessTree/BlessTreeMessages.h"
#include "common/Event/EventDefine.h"
#include "engine/base/Geometry.h"
#include "engine/ui/Control.h"
#include "engine/ui/TableView.h"
#include "manager/ui/UIBaseLogic.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine
class CustomCutLayer;
class CustomTableViewGroup;
class UIActivityMagicTree;
class UIActivityMagicTreeLable01;
class UIActivityMagicTreeWarehouse;
class UIItemAction;
class UIItemActionClick;

class UIActivityMagicTreeLogic : public UIBaseLogic,
                                 public engine::TableViewDataSource,
                                 public engine::TableViewDelegate {
public:
    static constexpr int UILOGIC_SLOT = 65;
    static constexpr int kOpenEvent = 463;
    static constexpr int kAnswerEvent = 464;
    static constexpr int kStoreEvent = 465;
    static constexpr int kLookEquipEvent = 256;
    static constexpr int kShakeItem = 1403;
    static constexpr int kShakeAnimation = 170015;
    static constexpr int kItemPromptText = 100281;
    static constexpr int kRewardFigureText = 100321;
    static constexpr int kNoItemText = 100322;
    static constexpr int kHanging = 8;
    static constexpr int kRewards = 3;
    static constexpr int kKeptRows = 10;
    // The store: 8 pages of 4 rows by 5 columns over cells 3160 to 3319.
    static constexpr int kStoreRows = 4;
    static constexpr int kColumns = 5;
    static constexpr int kPages = 8;
    static constexpr int kCellsPerRow = kColumns * kPages;
    static constexpr int kFirstCell = 3160;
    static constexpr int kLastCell = 3319;
    enum TakeMode { kIdle = 0, kTakeAll = 1, kTakeOne = 2 };

    static UIActivityMagicTreeLogic* createMagicTreeLogic();
    UIActivityMagicTreeLogic();
    ~UIActivityMagicTreeLogic() override;
    bool init();
    int onEvent(Events::EventInfo& info);

    // ---- the tree window ----
    void onVisibleChange(bool open);
    void closeUI();
    void updateBtnStatus(bool enabled);
    void shakeInterfaceDelay(engine::Ref* pressed);
    void shakeTreeInterface(engine::Ref* control);
    void runShakeBoneAni();
    void runBoneAniShakeBack(engine::Node* animation);
    void updateTreeUI(int kind);
    void newDropItemRunAction();
    void dropItemActionCallbak();
    void shakeTreeUnlock(engine::Ref* button);
    void changeDropRegionStatus(int newDrops, float rowHeight);
    void changeDropRegionStatusAniOver();
    void onclickItem(engine::Ref* slot);
    // The mode-2 box's cancel and the mode-0 box's refusal.
    void enableButtons(engine::Ref* box);

    void onClickButtonCallBack_UIActivityMagicTreeBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIActivityMagicTreeBtn02(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIActivityMagicTreeBtn03(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIActivityMagicTreeBtn04(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIActivityMagicTreeCloseBtn(engine::Ref* sender, engine::ControlEvent event);

    // ---- the store window ----
    // Shown index of cell c of row r: pages of 20, row by row.
    static int shownIndexOf(int row, int cell);
    void onVisibleChangePackage(bool open);
    void updateView(bool reload);
    void onSelectFunc();
    void onClickButtonCallBack_UIAMTWArrangeBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAMTWAllPopBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIAMTWCloseBtn(engine::Ref* sender, engine::ControlEvent event);

    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    // Zero while fewer than three rows are known.
    engine::Size storeTableSize() const;

    UIActivityMagicTree* getTree() const { return m_pTree; }
    UIActivityMagicTreeWarehouse* getStore() const { return m_pStore; }
    CustomCutLayer* getDropRegion() const { return m_pDropRegion; }
    const std::vector<UIActivityMagicTreeLable01*>& getResultRows() const { return m_vecResultRows; }
    const std::vector<UIItemAction*>& getFlyingIcons() const { return m_vecFlying; }
    int getSeriesTarget() const { return m_nSeriesTarget; }
    int getSeriesDone() const { return m_nSeriesDone; }
    bool isShakeWaiting() const { return m_bShakeWaiting; }
    int getFreeShakes() const { return m_nFreeShakes; }
    int getShownCount() const { return m_nShownCount; }
    int getSelectedCell() const { return m_nSelectedCell; }
    int getTakeMode() const { return m_nTakeMode; }

private:
    void onAnswer(const Events::EVENTPARAM& param);
    void onStoreChanged();
    void fillHanging(engine::Ref* ids);
    void fillRewards(const Events::EVENTPARAM& param);
    int rowOf(engine::TableView* table) const;
    void sendShake();

    UIActivityMagicTree* m_pTree = nullptr;
    UIActivityMagicTreeWarehouse* m_pStore = nullptr;
    CustomCutLayer* m_pDropRegion = nullptr;
    int m_nSeriesTarget = 0;
    int m_nSeriesDone = 0;
    bool m_bShakeWaiting = false;
    bool m_bItemPromptShown = false;
    std::vector<UIItemActionClick*> m_vecHanging;
    std::vector<UIItemAction*> m_vecFlying;
    int m_nFreeShakes = 0;
    int m_nShownCount = 0;
    bool m_bFromButton = true;
    std::vector<UIActivityMagicTreeLable01*> m_vecResultRows;
    int m_nSelectedCell = -1;
    int m_nTakeMode = kIdle;
    std::vector<CustomTableViewGroup*> m_vecStoreRows;
    std::vector<engine::Sprite*> m_vecPageFlags;
    Packets::BlessTreeResultList m_results;
    // Not in the order above: the last row height built, the drops of the
    // running scroll, and a shake whose animation could not play.
    float m_fRowHeight = 0.0f;
    int m_nScrollDrops = 0;
    bool m_bAnimationMissing = false;
};
