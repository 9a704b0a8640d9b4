#pragma once
// The callback events of the skill book and the skill window, by number, and
// the announcement every change of a learned skill makes.
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"

namespace skillevents {

// Opens the skill window and runs the marks of the skills ready to level up.
constexpr Events::CallbackEventID kOpenWithMarks = 318;
constexpr Events::CallbackEventID kClose = 319;
constexpr Events::CallbackEventID kClosePanel = 320;
// int 0 the skill id (0 for all), int 1 = 1 after a level-up.
constexpr Events::CallbackEventID kRefresh = Events::CE_UI_SKILL_REFRESH;
// The whole skill book arrived.
constexpr Events::CallbackEventID kBookArrived = 322;
constexpr Events::CallbackEventID kNeedLevelUp = Events::CE_UI_SKILL_NEEDLEVELUP;
// A skill entered the level-up-ready list.
constexpr Events::CallbackEventID kReadyListGrew = 325;
// The demon pot's codex, int 0 the map.
constexpr Events::CallbackEventID kOpenDemonPotCodex = 425;
// A treasure's extra skill to preview.
constexpr Events::CallbackEventID kPreviewTreasureSkill = 428;

inline void raiseRefresh(int skillId, int levelledUp) {
    Events::EVENTPARAM param;
    param.nParam1[0] = skillId;
    param.nParam1[1] = levelledUp;
    Events::EventInterface::ExecuteCallbackEvent(kRefresh, &param);
}

} // namespace skillevents
