#pragma once
// The figures' frames under the names the client's figure code looks up:
//   player:  <figure>-01_<job>_<body>_00_<pose>_<state>_<key>_<index>.png
//            (pose 1: astride a mount)
//   mount:   <avatar>-04_0_00_00_00_<state>_<key>_<index>.png
//   monster: <avatar>-02_0_00_00_00_<state>_<direction>_<index>.png
//   npc:     <figure>-03_0_00_00_00_4_4_<index>.png
// States: 0 death, 1 hurt, 2 jump, 3 sit, 4 stand, 5 walk, 6 attack. Keys and
// directions: 0 up, 1 up-right, 2 right, 3 down-right, 4 down (the client
// mirrors the left-hand ones), 8 the death's.
#include <cairo.h>

#include <string>
#include <vector>

#include "Sheet.h"

namespace art {

// The frames of one figure. words: "player <job> <figure> <body> [state...]",
// "rider <job> <figure> <body>" (the player astride, standing and walking),
// "mount <avatar> <look>" (standing and walking; looks horse, wolf),
// "monster <avatar> <look>", "npc <figure> <look>" or "still <frame name> <job>"
// (one standing player figure under that name, job 0 the plain grey one); a player's states are
// stand walk attack sit jump death (all when none is named). Looks: slime,
// mushroom, bat, warden. False with the reason for bad words.
bool figureFrames(const std::vector<std::string>& words, std::vector<Frame>& frames, std::string& error);

// One standing figure of a player job filling a w x h picture (the role page's
// figures), or of the plain default figure for job 0.
void drawPlayerPortrait(cairo_t* cr, double w, double h, int job, int index);

// A round portrait of a figure filling a w x h picture, for the heads of the
// interface. words: "bust player <job>", "bust monster <look>" or "bust npc
// <look>". False for other words.
bool drawBust(cairo_t* cr, double w, double h, const std::vector<std::string>& words);

} // namespace art
