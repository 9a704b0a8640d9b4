#pragma once
// The interface pictures: panels, buttons, bars, icons, the head, the skills,
// the joystick and the small effect pictures, each drawn by a named style.
#include <cairo.h>

#include <string>
#include <vector>

namespace art {

// Draws the style words[0] with its words into a w x h picture at the origin.
// False, with the reason, for an unknown style or bad words.
bool drawPicture(cairo_t* cr, double w, double h, const std::vector<std::string>& words, std::string& error);

// The style names drawPicture knows, for the tool's usage text.
std::string pictureStyles();

} // namespace art
