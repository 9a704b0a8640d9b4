#pragma once
// The new-player guide's controller, the one logic singleton. Provisional:
// it exists so that the HUD can create, reset and leave it; the guide's
// steps come with the guide.
#include "manager/ui/UIBaseLogic.h"

namespace engine {
class Node;
}

class UIGuideLogic : public UIBaseLogic {
public:
    // Created on first use.
    static UIGuideLogic* getInstance();
    static void destroyInstance();
    static bool hasInstance();

    virtual bool init() { return true; }
    // Back to no guide (a return to login).
    virtual void OnReset() {}
    // The HUD left the scene while the guide runs.
    void onExit() {}

    // The guide steps that open the second and third instance systems.
    enum OpenedSystem { kNone = 0, kInstance2 = 12, kInstance3 = 13 };
    void openInstance2System() { m_nOpenedSystem = kInstance2; }
    void openInstance3System() { m_nOpenedSystem = kInstance3; }
    int getOpenedSystem() const { return m_nOpenedSystem; }

    // Shows or hides the guide's pointing arrows; for now only the wish is
    // kept, the arrows come with the guide's steps.
    void setGuideArrowsVisible(bool visible) { m_bGuideArrowsVisible = visible; }
    bool getGuideArrowsVisible() const { return m_bGuideArrowsVisible; }
    // Points the guide's arrow at the skill window's close button; the guide
    // has no step there yet.
    void setArrowsPositionToSkillClose(engine::Node* /*closeButton*/) {}
    // Shows the skill-guide highlight of a quest; for now the request is only
    // kept (how many, and the last one).
    void grayGuide(int kind, int taskId) {
        ++m_nGrayGuideCount;
        m_nGrayGuideKind = kind;
        m_nGrayGuideTask = taskId;
    }
    int getGrayGuideCount() const { return m_nGrayGuideCount; }
    int getGrayGuideKind() const { return m_nGrayGuideKind; }
    int getGrayGuideTask() const { return m_nGrayGuideTask; }
    // Shows the guide's step for a full demon pot; for now the request is
    // only kept (how many, and the last step and key).
    void setLianYaohu120(int step, int key) {
        ++m_nLianYaohuCount;
        m_nLianYaohuStep = step;
        m_nLianYaohuKey = key;
    }
    int getLianYaohuCount() const { return m_nLianYaohuCount; }
    int getLianYaohuStep() const { return m_nLianYaohuStep; }
    int getLianYaohuKey() const { return m_nLianYaohuKey; }

    // The guide's start on the first scene entry and whether its gathering
    // step is done; for now the start is only counted and the step is done
    // once a caller says so.
    void startGuiding() { ++m_nStartCount; }
    int getStartCount() const { return m_nStartCount; }
    bool getColletFinish() const { return m_bColletFinish; }
    void setColletFinish(bool done) { m_bColletFinish = done; }

    // Guide step 911 (the scripted fight's companion): for now the start is
    // only kept (step and value); the step's highlight comes with the guide.
    void setTask911(int step, int value) {
        m_nTask911Step = step;
        m_nTask911Value = value;
    }
    int getTask911Step() const { return m_nTask911Step; }
    int getTask911Value() const { return m_nTask911Value; }
    // The player finished step 911: the scripted sequence goes on, then the
    // guide's events 268 and 169 are raised.
    void useTask911();

    // Equipment was put on (the guide's weapon step), and goods were given
    // up (the guide's first skill book); for now each call is only kept (how
    // many, and the last goods), the steps come with the guide.
    void saveEquipWeaponProgress() { ++m_nEquipWeaponCount; }
    int getEquipWeaponCount() const { return m_nEquipWeaponCount; }
    void saveStudyFristSkillProgress(int goodsId) {
        ++m_nStudyFristSkillCount;
        m_nStudyFristSkillGoods = goodsId;
    }
    int getStudyFristSkillCount() const { return m_nStudyFristSkillCount; }
    int getStudyFristSkillGoods() const { return m_nStudyFristSkillGoods; }

private:
    int m_nEquipWeaponCount = 0;
    int m_nStudyFristSkillCount = 0;
    int m_nStudyFristSkillGoods = 0;
    int m_nStartCount = 0;
    bool m_bColletFinish = false;
    int m_nTask911Step = 0;
    int m_nTask911Value = 0;
    int m_nOpenedSystem = kNone;
    bool m_bGuideArrowsVisible = true;
    int m_nGrayGuideCount = 0;
    int m_nGrayGuideKind = 0;
    int m_nGrayGuideTask = 0;
    int m_nLianYaohuCount = 0;
    int m_nLianYaohuStep = 0;
    int m_nLianYaohuKey = 0;
};
