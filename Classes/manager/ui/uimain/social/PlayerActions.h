#pragma once
// The requests of the actions that the player popups (chat, contact lists)
// offer on one player; each sends at once.
#include <string>

namespace playeractions {

void viewPlayer(int roleId);
void befriend(int roleId);
void blacklist(int roleId);
// Raises the private-talk event with the role and its name.
void whisper(int roleId, const std::string& name);
void inviteToTeam(int roleId);
void inviteToGuild(int roleId);
void giveFlowers(int roleId);
void propose(int roleId);
void askToTrade(int roleId);
void askToMeditate(int roleId);

} // namespace playeractions
