/*
 * Gives the process-wide values their starting state and puts a few of them back on a scene or
 * game reset.
 */
#include "data/StaticVariable.h"

bool StaticVariable::s_bVoice = true;
int StaticVariable::s_nNewestServerID = 1;
// A start of 0 would equal s_nPlayerID before any login.
int StaticVariable::s_nFactionWarTakePlayerID = -1;
bool StaticVariable::s_bChongZhi = false;
bool StaticVariable::s_bGonghui = false;
bool StaticVariable::s_bReMen = false;
int StaticVariable::s_nPlayerLevel = 0;
int StaticVariable::s_nPlayerID = 0;
short StaticVariable::s_nTempActivityUpdateCompleteMark = 0;
short StaticVariable::s_nActivityUpdateCompleteMark = 0;
int StaticVariable::s_nTempActivityUpdateLevelRank = 0;
int StaticVariable::s_nActivityUpdateLevelRank = 0;
unsigned int StaticVariable::s_uEnterSceneCount = 0;
unsigned int StaticVariable::s_uTestModeLevel = 0;

void StaticVariable::OnResetScene() {
    s_nFactionWarTakePlayerID = -1;
}

// The role's id and level, the switches and the update marks keep their values across this reset.
void StaticVariable::OnResetGame() {
    s_uTestModeLevel = 0;
    s_uEnterSceneCount = 0;
}
