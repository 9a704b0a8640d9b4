#pragma once
// The quest engine on the event bus: the message registry built for the
// test, bodies dispatched as the receive path does, a recorder of the task
// events with their payloads, the five listeners registered, the bone
// animations of the task effects and the own player on a map.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "QuestFixture.h"
#include "common/Packet/PacketFactoryManager.h"
#include "common/custom/CustomAudio.h"
#include "data/task/EventLogicManager.h"
#include "data/task/TaskAI.h"
#include "data/task/TaskTeleportAI.h"
#include "db/DBManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "manager/effect/CBoneAnimatManager.h"
#include "manager/effect/EffectLayer.h"
#include "net/socket/CCNetDataCenter.h"
#include "support/BoneAnimations.h"
#include "support/WireBytes.h"

// A message body written field by field in the wire's encodings, with the
// task records the tests send.
class Body {
public:
    Body& u8(int value) {
        m_bytes.u8(value);
        return *this;
    }
    Body& i16(int value) {
        m_bytes.i16(value);
        return *this;
    }
    Body& i32(int32_t value) {
        m_bytes.i32(value);
        return *this;
    }
    Body& text(const std::string& value) {
        m_bytes.text(value);
        return *this;
    }
    // An accepted record: id, second value, seven progress texts, ring.
    Body& accepted(int taskId, std::initializer_list<std::string> progress = {}, int ring = 0) {
        i32(taskId).i32(0);
        std::vector<std::string> texts(progress);
        texts.resize(7);
        for (const std::string& t : texts)
            text(t);
        return i16(ring);
    }
    // A server text with one argument.
    Body& refusal(int textId, const std::string& argument) { return i32(textId).u8(1).text(argument); }
    // CTaskInfo, then CTaskReward.
    Body& infoAndReward(int taskId, const std::string& items, int star) {
        i32(taskId).i32(0).text("").text("").text(items).text("");
        return i32(star).i32(10).i32(20).i32(30).text("2002#1#0");
    }
    const std::string& str() const { return m_bytes.str(); }
    std::size_t size() const { return m_bytes.size(); }

private:
    testsupport::WireBytes m_bytes;
};

// The raises of the task events, in order, with their first integers.
class TaskEvents : public engine::Ref {
public:
    struct Raise {
        int id;
        int n[8];
    };
    explicit TaskEvents(std::initializer_list<int> ids) {
        for (int id : ids)
            Events::EventInterface::PushCallbackEvent(id, this,
                                                      static_cast<Events::EVENT_EXE>(&TaskEvents::onEvent));
    }
    ~TaskEvents() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onEvent(Events::EventInfo& info) {
        Raise raise{info.eventID, {}};
        if (info.executeParam)
            std::copy(info.executeParam->nParam1, info.executeParam->nParam1 + 8, raise.n);
        raises.push_back(raise);
        return 1;
    }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const Raise& r : raises)
            out.push_back(r.id);
        return out;
    }
    int count(int id) const {
        return static_cast<int>(
            std::count_if(raises.begin(), raises.end(), [&](const Raise& r) { return r.id == id; }));
    }
    // The last raise of the id; all zero when there was none.
    Raise last(int id) const {
        for (auto it = raises.rbegin(); it != raises.rend(); ++it)
            if (it->id == id)
                return *it;
        return Raise{id, {}};
    }
    std::vector<Raise> raises;
};

// Listens to one event for as long as it lives and answers it through its
// function, as the windows and the NPC dialog do.
class Listener : public engine::Ref {
public:
    using Answer = std::function<void(Events::EVENTPARAM* raised)>;
    Listener(int id, Answer answer) : m_answer(std::move(answer)) {
        Events::EventInterface::PushCallbackEvent(id, this,
                                                  static_cast<Events::EVENT_EXE>(&Listener::onEvent));
    }
    ~Listener() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onEvent(Events::EventInfo& info) {
        if (m_answer)
            m_answer(info.executeParam);
        return 1;
    }

private:
    Answer m_answer;
};

inline engine::RefPtr<Listener> listen(int id, Listener::Answer answer = nullptr) {
    return engine::RefPtr<Listener>::adopt(new Listener(id, std::move(answer)));
}

// The task log's answer to the tracked-task query.
inline engine::RefPtr<Listener> trackedTask(int taskId) {
    return listen(153, [taskId](Events::EVENTPARAM* raised) { raised->nParam1[0] = taskId; });
}

class TaskRoadTest : public QuestTest {
protected:
    void SetUp() override {
        QuestTest::SetUp();
        for (int id : {170017, 170018})
            testsupport::writeBoneLayout(temp, "bones/task" + std::to_string(id) + ".ccbi",
                                         std::to_string(id), 1, false);
        g_pPacketFactoryManager = new PacketFactoryManager;
        ASSERT_TRUE(g_pPacketFactoryManager->Init());
        engine::AudioEngine::getInstance()->recorder()->clearCalls();
    }
    void TearDown() override {
        EventLogicManager::cancelEvent();
        delete g_pPacketFactoryManager;
        g_pPacketFactoryManager = nullptr;
        EffectLayer::purgeSharedEffectLayer();
        CBoneAnimatManager::dispose();
        QuestTest::TearDown();
    }
    std::string extraRows() const override {
        return testsupport::boneRowSql({170017, "task170017.ccbi"}) +
               testsupport::boneRowSql({170018, "task170018.ccbi"}) + moreRows();
    }
    virtual std::string moreRows() const { return std::string(); }

    // A package whose task table holds only these rows (the bone rows stay),
    // opened in place of the fixture's.
    void onlyTasks(const std::string& rows) {
        DBManager::purgeSharedDBManager();
        std::remove(workingDb().c_str());
        packageDb(testsupport::boneRowSql({170017, "task170017.ccbi"}) +
                  testsupport::boneRowSql({170018, "task170018.ccbi"}) + rows);
    }
    // A task row: id, type, premise, accept and submit NPC, and the target columns.
    static std::string taskRow(int id, int type, int premise = 0, int acceptNpc = 500, int submitNpc = 500,
                               const std::string& monsters = "", const std::string& items = "",
                               const std::string& npcs = "", int functionType = 0) {
        return "INSERT INTO t_task (f_id, f_task_id, f_type, f_functionType, f_isRepeat, f_receptionLevel, "
               "f_receptionUpLevel, f_beginNpc, f_endNpc, f_targetGoods, f_targetMonster, f_targetNpc, "
               "f_targetAction, f_targetHorse, f_premiseTask, f_loopMaxCount, f_goods, f_name_i18n) VALUES "
               "(" +
               std::to_string(id) + ", " + std::to_string(id) + ", " + std::to_string(type) + ", " +
               std::to_string(functionType) + ", 0, 0, 0, " + std::to_string(acceptNpc) + ", " +
               std::to_string(submitNpc) + ", '" + items + "', '" + monsters + "', '" + npcs + "', '', '', " +
               std::to_string(premise) + ", 0, '', 'Task');\n";
    }

    // The body through the receive path; whether its handler ran.
    static bool dispatch(int id, const std::string& body) {
        const std::string payload = GameServerPeer::payload(id, body);
        int runs = 0;
        Counter counter(id, runs);
        CCNetDataCenter::getInstance()->analyticalData(payload.data(), static_cast<int>(payload.size()));
        return runs == 1;
    }
    static bool dispatch(int id, const Body& body) { return dispatch(id, body.str()); }

    // Whether a bone animation of the id plays on the effect layer.
    static bool playing(int animationId) {
        engine::Array* pool = CBoneAnimatManager::getInstance()->getPool(animationId);
        for (unsigned i = 0; pool && i < pool->count(); ++i) {
            auto* bone = static_cast<engine::Node*>(pool->objectAtIndex(i));
            if (bone->getParent() == EffectLayer::getInstance() &&
                bone->getTag() == CBoneAnimatManager::kInUse)
                return true;
        }
        return false;
    }
    // The sound files played so far.
    static std::vector<std::string> sounds() {
        std::vector<std::string> files;
        for (const engine::AudioCall& call : engine::AudioEngine::getInstance()->recorder()->calls())
            if (call.name == "playEffect")
                files.push_back(call.file);
        return files;
    }

    static void raise(int id, std::initializer_list<int> ints = {}) {
        Events::EVENTPARAM param;
        std::copy(ints.begin(), ints.end(), param.nParam1);
        Events::EventInterface::ExecuteCallbackEvent(id, &param);
    }

private:
    // Counts the packet events of one id: one per message run.
    class Counter : public engine::Ref {
    public:
        Counter(int id, int& runs) : m_runs(runs) {
            Events::EventInterface::PushCallbackEvent_Packet(id, this,
                                                             static_cast<Events::EVENT_EXE>(&Counter::onRun));
        }
        ~Counter() override { Events::EventInterface::DelCallbackEventByObject_Packet(this); }
        int onRun(Events::EventInfo&) {
            ++m_runs;
            return 1;
        }

    private:
        int& m_runs;
    };
};
