#pragma once
// Process-wide values of the client state, with no instance. Plain statics, so
// that the crash hook can read the role's id and level from a signal handler.
class StaticVariable {
public:
    StaticVariable() = delete;

    // Sound on; the platform login callback sets it.
    static bool s_bVoice;
    // Newest server id, from the resource-update address answer.
    static int s_nNewestServerID;
    // Role id of the player carrying the guild-war flag; -1 when none.
    static int s_nFactionWarTakePlayerID;
    // The three switches of the recharge-switch message, in its byte order.
    static bool s_bChongZhi;
    static bool s_bGonghui;
    static bool s_bReMen;
    // The own role's level and id; 0 until a role has logged in.
    static int s_nPlayerLevel;
    static int s_nPlayerID;
    // Resource-update completion marks and level ranks.
    static short s_nTempActivityUpdateCompleteMark;
    static short s_nActivityUpdateCompleteMark;
    static int s_nTempActivityUpdateLevelRank;
    static int s_nActivityUpdateLevelRank;
    // Scene entries since the game started.
    static unsigned int s_uEnterSceneCount;
    static unsigned int s_uTestModeLevel;

    // The scene was reset: nobody carries the guild-war flag.
    static void OnResetScene();
    // The game went back to its start.
    static void OnResetGame();
};
