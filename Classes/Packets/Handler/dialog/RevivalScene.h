#pragma once
// What the death and revival handlers share.
class GameScene;
class Player;

namespace Packets {

// Whether the sprite is the own player's.
bool isOwnPlayer(const Player* player);

// The own player revived or counting down: the death prompt stops (outside
// the promptless scene) and the HUD hides its revival window.
void closeOwnRevivalPrompt(GameScene* scene);

} // namespace Packets
