// Task target, reward and progress texts as the quest engine reads them from
// rows and server records: any text reads without going past its end, and a
// target that read writes back to a text that reads the same numbers.
#include <string>

#include "data/task/TaskData.h"
#include "data/task/TaskTool.h"
#include "fuzz/FuzzTarget.h"

namespace {

std::string written(const TASKTARGET& t) {
    return std::to_string(t.targetId) + "#" + std::to_string(t.count) + "#" + std::to_string(t.sceneId) +
           "_" + std::to_string(t.x) + "_" + std::to_string(t.y) + "_" + std::to_string(t.distance) + "#" +
           std::to_string(t.npcId);
}

bool same(const TASKTARGET& a, const TASKTARGET& b) {
    return a.targetId == b.targetId && a.count == b.count && a.sceneId == b.sceneId && a.x == b.x &&
           a.y == b.y && a.distance == b.distance && a.npcId == b.npcId;
}

} // namespace

FUZZ_TARGET(tasktargets) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int kind : {1, 2, 3, 7, 8}) {
        TASKTARGET read;
        if (!TaskTool::parseTarget(kind, text, read))
            continue;
        TASKTARGET again;
        if (!TaskTool::parseTargetItem(written(read), again) || !same(read, again))
            return fuzz::failed("kind %d: a written target reads back other numbers", kind);
    }
    TASKITEMREWARD reward;
    TaskTool::parseItemReward(text, reward);
    TASKDBTARGET progress;
    TaskData::parseTarget(text, progress);
    TaskTargetList list;
    TaskTool::splitTarget(list, text, 1);
    TaskTool::eraseTargetName(list);
    return true;
}
