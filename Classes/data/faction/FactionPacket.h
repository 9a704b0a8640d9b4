#pragma once
// The guild's request senders: each builds its message and sends it at once.
class FactionPacket {
public:
    FactionPacket() = delete;

    // Asks for the guild banner page.
    static void requestFactionFlagUI();
    // The entries to the demon-suppressing tower of a scene, the guild secret
    // realm and the guild war map of a scene.
    static void requestZhenmotaEnter(int sceneId);
    static void requestFactionMijingEnter2();
    static void requestFactionWarEnter(int sceneId);
    // The guild-war banner to take and the banner base to plant the guild's
    // banner on, by monster id.
    static void requestFactionWarTakeFlag(int monsterId);
    static void requestFactionFlagInseter(int monsterId);
};
