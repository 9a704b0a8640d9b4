#pragma once
// The guild's request senders: each builds its message and sends it at once.
class FactionPacket {
public:
    FactionPacket() = delete;

    // Asks for the guild banner page.
    static void requestFactionFlagUI();
};
