#pragma once
// Skill exchange's controller: asks the server to open the exchange, shows
// the counts of the two materials and the skill item on offer, extracts (with
// a reminder that can be ticked away for the rest of an opening), learns,
// leads to the exchange's task and closes. Listens to the server's answers
// only while the view is open.
#include "common/Event/EventDefine.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UISkillExchange;

class UISkillExchangeLogic : public UIBaseLogic {
public:
    static constexpr int kExtractMaterial = 56109;
    static constexpr int kLearnMaterial = 56110;
    static constexpr int kExtractNeed = 5;
    static constexpr int kLearnNeed = 2;
    // The task type whose acceptable tasks light the task button, and the task it tracks.
    static constexpr int kTaskType = 5;
    static constexpr int kTaskID = 3001;
    static constexpr int kTextNoLearnMaterial = 6104;
    static constexpr int kTextExtractReminder = 100038;
    static constexpr int kTextCloseWithItem = 5345;

    // Auto-released, for the window that holds it.
    static UISkillExchangeLogic* create(UISkillExchange* window);
    ~UISkillExchangeLogic() override;

    // Every opening from the HUD: straight to the view with enough learning
    // material, else after the player confirms.
    void show();
    // Registers for the answers and asks the server; the window shows once it answers.
    void openView(engine::Ref* object = nullptr);
    void closeView(engine::Ref* object = nullptr);

    int onEvent(Events::EventInfo& info);

    void onClickButtonCallBack_SkillExchangeBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SkillExchangeBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SkillExchangeBtn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_SkillExchangeCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    // The slots' presses: the item's tip.
    void onClickItem1(engine::Ref* object);
    void onClickItem2(engine::Ref* object);

    int getSkillItemID() const { return m_nSkillItemID; }
    bool getRemind() const { return m_bRemind; }
    int getPendingReminders() const { return m_nPendingReminders; }

private:
    void onOpened(int skillItemId);
    void onExtracted(int result, int itemId, int materialCount);
    void onLearned(int result);
    void onReminderAnswer(bool sure, bool ticked);
    // The second slot shows the item (clickable, with its name), or nothing for 0.
    void showSkillItem(int itemId);
    void showMaterialCount(int count);
    void lookUp(int itemId);
    void sendExtract();

    UISkillExchange* m_pWindow = nullptr; // holds this logic
    int m_nSkillItemID = 0;
    bool m_bRemind = true;
    // Reminders opened by this logic and not answered yet.
    int m_nPendingReminders = 0;
};
