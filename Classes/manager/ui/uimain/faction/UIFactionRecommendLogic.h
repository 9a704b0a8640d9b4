#pragma once
// The recommended guilds, the first guild screen of a player without a
// guild. The HUD makes the logic once; it asks the server for up to three
// guilds (event 422), opens its own window when they arrive (424) and closes
// it on 423 or its close button. The window is not one of the registry's: the
// logic loads and drops it itself.
#include <array>

#include "Packets/Faction/FactionRecommendList.h"
#include "common/Event/EventDefine.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Node;
class Sprite;
} // namespace engine
class UIFactionRecommend;

class UIFactionRecommendLogic : public UIBaseLogic {
public:
    static constexpr int UILOGIC_SLOT = 52;
    static constexpr int kRequestEvent = 422;
    static constexpr int kCloseEvent = 423;
    static constexpr int kAnswerEvent = 424;
    static constexpr int kListOpenEvent = 51;
    static constexpr const char* kBeastSheet = "20130323/boneanimation/zhenbangshenshou.plist";

    // A new logic (the caller's reference), listening to 422, 424 and 423.
    static engine::Ref* createLogic();
    ~UIFactionRecommendLogic() override;
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);

    // Opens (loading the window when there is none) or closes the window.
    void changeRecommendUIVisible(bool visible);
    void closeUI() { changeRecommendUIVisible(false); }
    void updateRecommend(const FactionRecommendListItem& item, int row);
    // Selects row 0 to 2; a row without an entry takes only the highlight.
    void selectFactionIndex(int row);
    void setAnimalID(int beastId);
    void clearAnimal();

    // The guide calls the row and apply operations with no sender.
    void onClickButtonCallBack_UIFactionRecommendList01(engine::Ref* sender = nullptr,
                                                        engine::ControlEvent event = 0);
    void onClickButtonCallBack_UIFactionRecommendList02(engine::Ref* sender = nullptr,
                                                        engine::ControlEvent event = 0);
    void onClickButtonCallBack_UIFactionRecommendList03(engine::Ref* sender = nullptr,
                                                        engine::ControlEvent event = 0);
    void onClickButtonCallBack_UIFRMainBtn01(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onClickButtonCallBack_UIFRMainBtn02(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);
    void onClickButtonCallBack_UIFactionRecommendCreateBtn(engine::Ref* sender = nullptr,
                                                           engine::ControlEvent event = 0);
    void onClickButtonCallBack_UIFactionRecommendListBtn(engine::Ref* sender = nullptr,
                                                         engine::ControlEvent event = 0);
    void onClickButtonCallBack_UIFRCloseBtn(engine::Ref* sender = nullptr, engine::ControlEvent event = 0);

    void forgetUI(UIFactionRecommend* window);
    UIFactionRecommend* getUI() const { return m_pView.get(); }
    int getSelectedFactionID() const { return m_nSelectFactionID; }
    const FactionRecommendList& getRecommendList() const { return m_recommendList; }

private:
    UIFactionRecommendLogic();
    bool loadView();
    // Event 424: the window filled from the list, its first row selected.
    void showRecommend(const FactionRecommendList& list);
    void showDetails(const FactionRecommendListItem& item);
    void clearLists();
    std::size_t entryCount() const;

    engine::RefPtr<UIFactionRecommend> m_pView;
    std::array<engine::Node*, 3> m_vecNode{};
    std::array<engine::ControlButton*, 3> m_vecButton{};
    std::array<engine::Sprite*, 3> m_vecArrow{};
    std::array<engine::LabelTTF*, 3> m_vecName{};
    std::array<engine::LabelTTF*, 3> m_vecLevel{};
    std::array<engine::LabelTTF*, 3> m_vecPower{};
    engine::ControlButton* m_pSelectButton = nullptr;
    int m_nSelectFactionID = -1;
    FactionRecommendList m_recommendList;
};
