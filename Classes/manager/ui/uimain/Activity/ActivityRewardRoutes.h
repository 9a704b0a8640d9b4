#pragma once
// The share and invite answers reach the HUD's share and invite windows only
// while they are shown.
namespace activity_routes {

void refreshShare();
// The answer to a share (share true) or a claim.
void shareAnswered(bool share, bool success);
void refreshInvite();
void inviteClaimed(bool success);

} // namespace activity_routes
