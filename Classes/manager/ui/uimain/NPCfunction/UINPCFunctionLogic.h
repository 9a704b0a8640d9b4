#pragma once
// The work of the NPC dialog: the rows of an NPC's functions and quests, the
// presses of those rows, a quest's dialogue pages and rewards, the quest
// requests and the hand-in answer with its reward flight.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/Event/EventDefine.h"
#include "data/npc/NPCFuncDate.h"
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class NpcItem;
class UINPCFunction;
class UIItemAction;

// One function kind an NPC row may list: its row text and what its press does.
struct NPCFunctionKind {
    int kind;
    int textId;
    void (*press)(class UINPCFunctionLogic& logic, NPCFuncDate& record);
};
// Every function kind with a row, in kind order.
const std::vector<NPCFunctionKind>& npcFunctionKinds();
// The row of a kind; null for a kind without one.
const NPCFunctionKind* npcFunctionKind(int kind);

class UINPCFunctionLogic : public UIBaseLogic {
public:
    // Quest row states.
    static constexpr int kStateAccept = 1;
    static constexpr int kStateEnd = 2;
    static constexpr int kStateDialog = 3;
    static constexpr int kStateNotDone = 4;
    // Tags of the two row templates in the list's content; function rows
    // take the tags from 1, quest rows from 101.
    static constexpr int kFunctionTemplateTag = 1;
    static constexpr int kTaskTemplateTag = 101;
    static constexpr const char* kFunctionRowLayout =
        "20130603/Files/NPCFunction/UIScrollNPCFunctionItem01.ccbi";
    static constexpr const char* kTaskRowLayout = "20130603/Files/NPCFunction/UIScrollNPCFunctionItem02.ccbi";
    static constexpr const char* kLoadingPicture = "20130603/Resources/WAITING.png";
    static constexpr int kNotDoneText = 401;
    static constexpr int kTenThousandText = 100192;

    static UINPCFunctionLogic* create();
    ~UINPCFunctionLogic() override;

    // The window and its four reward slots (not held: the window holds the logic).
    void setUINPCFunction(UINPCFunction* window);
    UINPCFunction* getUINPCFunction() const { return m_pUINPCFunction; }

    // Fills the dialog for an NPC.
    void setNPCItem(NpcItem* npc);
    void guideOpenShop();
    void hideLoading();
    void showLoading();

    void onPressFunction(NPCFuncDate* record);
    void showTaskDialog(NPCTaskFuncDate* row);
    void setDialog();
    void sendTaskMessage();
    void setTaskReward(int taskId);

    void onClickButtonCallBack_NPCFunctionCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_NPCFunctionTaskConfirmBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_NPCuitaskcloudbtn01(engine::Ref* sender, engine::ControlEvent event);

    // The hand-in answer (event 162) and the next accept (event 224).
    int taskContinuousHandler(Events::EventInfo& info);
    int onEvent(Events::EventInfo& info);
    void clearItemAnimation(float dt);

    // Lower quest type first, then the lower quest id.
    static bool sortTask(const NPCTaskFuncDate* a, const NPCTaskFuncDate* b);
    // An amount as the reward slots show it: plain up to 9,999, else in tens
    // of thousands with one decimal when it has one.
    static std::string rewardText(int64_t amount);

    // Hides the window (and takes it off the UI stack).
    void hideWindow();
    int getNpcID() const { return m_nNpcID; }
    int getTaskID() const { return m_nTaskID; }
    NPCTaskFuncDate* getCurrentTask() const { return m_pCurTask.get(); }
    NpcShop* getShop() const { return m_pNpcShop.get(); }
    bool isRewardShown() const { return m_bRewardShown; }
    const std::vector<std::string>& getDialogs() const { return m_vDialogs; }
    engine::Sprite* getLoading() const { return m_pLoading.get(); }
    engine::Array* getFlyingRewards() const { return m_pRewardSprites.get(); }

private:
    void iniView();
    void setFuction(NpcItem* npc);
    // Answers whether a quest's dialogue was opened.
    bool setTaskFuction(NpcItem* npc);
    void clearFuctionItem();
    void setFuctionItem(int tag, const std::string& text, NPCFuncDate* record);
    NPCTaskFuncDate* addTaskRow(int tag, int taskId, int state, int dialogType, int taskType,
                                const std::string& label);
    void moveRowsUp();
    void listenForNextAccept();
    engine::Node* scrollContent() const;

    engine::RefPtr<NpcShop> m_pNpcShop;
    UINPCFunction* m_pUINPCFunction = nullptr;
    engine::RefPtr<engine::Array> m_pRewardSprites;
    std::size_t m_nPage = 0;
    int m_nTaskID = 0;
    int m_nNpcID = 0;
    bool m_bRewardShown = false;
    engine::RefPtr<NPCTaskFuncDate> m_pCurTask;
    std::vector<std::string> m_vDialogs;
    engine::RefPtr<engine::Sprite> m_pLoading;
    std::array<UIItemAction*, 4> m_arrRewardSlots{};
};
