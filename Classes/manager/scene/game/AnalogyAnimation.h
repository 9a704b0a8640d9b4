#pragma once
// A scripted sequence played on the live map. Its steps (AnalogySteps.h)
// run one scheduler timer per step name on this object: scheduling a step
// that is still pending keeps the time its timer has already run and takes
// the new delay, so two schedules at one moment run it once at the later
// delay, and a re-schedule shorter than the time already waited runs it at
// the next tick. At a checkpoint the sequence waits for its dialogue; the
// resume table names the step that goes on from each checkpoint.
//
// The game scene holds the running sequence and releases it when the
// sequence ends (GameScene::setAnalogyAnimation with false).
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

class BaseSprite;
class GameMap;
class GameScene;
struct AnalogyAction;
struct AnalogyFigure;
namespace engine {
class Node;
}

enum ANALOGYANIMATION_TYPE {
    ANALOGYANIMATION_TYPE_BATTLE = 1,    // the opening battle
    ANALOGYANIMATION_TYPE_SIT = 2,       // an NPC sits under a series of effects
    ANALOGYANIMATION_TYPE_FIGHT = 3,     // a monster fought, a companion joins
    ANALOGYANIMATION_TYPE_ASSISTANT = 4, // spirits, the little fairy and the assistant icon
};

// Where the scripts place things (cells; rows counted from the top).
extern const int g_aa_pintx;
extern const int g_aa_pinty;
extern const int g_aa_pintx_end;
extern const int g_aa_pinty_end;
extern const int g_aa_map_h;
extern const int g_aa_map_w;
extern const int g_aa_monster_id;
extern const int g_aa_monster_id3;
extern const int g_aa_npc_id4;
extern const int g_aa_npc_id41;

class AnalogyAnimation : public engine::Ref {
public:
    // The map units of a cell in the scripts' coordinates.
    static constexpr int kCellSize = 20;
    static constexpr int kKind2NpcId = 1806;
    // The checkpoint that waits for guide step 911 instead of a dialogue.
    static constexpr int kGuideCheckpoint = 2009;

    // Auto-released; runs the kind's first step at once.
    static AnalogyAnimation* createAnalogyAnimation(GameScene* scene, int kind);
    ~AnalogyAnimation() override;
    bool init(GameScene* scene, int kind);

    // Goes on from the last checkpoint (the resume table); any other
    // checkpoint does nothing.
    void reSartAnalogyAnimation();
    // Ends the opening battle at once; other kinds are not skipped.
    void skip();
    void sendAnalogyAnimationEnd();
    // The scene went while the sequence ran: nothing of it runs any more.
    void detachGameScene();

    // ---- The step mechanism ----
    // Runs a step's row now.
    void runStep(const std::string& name);
    // A timer for the step, delay seconds from now (its period when the
    // step repeats). A pending timer of the step keeps its elapsed time.
    void scheduleStep(const std::string& name, float delay);
    void unscheduleStep(const std::string& name);
    bool isStepPending(const std::string& name) const;
    // Every pending step of the sequence.
    void unscheduleAllSteps();
    // Pauses at the checkpoint: its id selects the resume step, and the HUD
    // shows its dialogue.
    void checkpoint(int id);
    // The step a checkpoint resumes with; null for an id without a row.
    static const char* resumeStepOf(int checkpointId);

    // ---- What the steps act on ----
    // The figure an action names, null when it does not exist.
    engine::Node* figure(const AnalogyFigure& who) const;
    BaseSprite* sprite(const AnalogyFigure& who) const;
    GameScene* getGameScene() const { return m_pGameScene; }
    GameMap* getGameMap() const;
    int getKind() const { return m_nKind; }
    int getCheckpointId() const { return m_nCheckpointId; }
    // A pause without a dialogue (the guide resumes it).
    void setCheckpointId(int id) { m_nCheckpointId = id; }
    int getCounter() const { return m_nCounter; }
    void setCounter(int value) { m_nCounter = value; }
    int getNpcId() const { return m_nNpcId; }
    // One action of a row; false when the row must stop there (a required
    // figure is missing).
    bool perform(const AnalogyAction& action);
    // A map point of the scripts' cell coordinates plus an offset.
    static engine::Point cellPoint(float column, float row, const engine::Point& offset = {});

private:
    AnalogyAnimation() = default;
    void stepTimer(const std::string& name);

    GameScene* m_pGameScene = nullptr;
    bool m_bDetached = false;
    int m_nKind = ANALOGYANIMATION_TYPE_BATTLE;
    int m_nCheckpointId = 0;
    int m_nCounter = 0;
    int m_nNpcId = kKind2NpcId;
};
