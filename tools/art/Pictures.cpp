/*
 * Turns a list of words into a picture on a Cairo context. Word 0 selects a drawing routine from a
 * table and the later words are its parameters; a missing or unreadable parameter falls back to a
 * default, so an unknown style name is the one failure reported. The routines scale their shapes
 * from the width and height they are given, and work by laying a path, setting a source, then
 * filling or stroking. The state they share is the context itself: its current path, source, line
 * cap and transformation. The entry point therefore wraps the chosen routine in a save and
 * restore.
 */
#include "Pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Canvas.h"

namespace art {

namespace {

using Words = std::vector<std::string>;

// The rim colour shared by several styles. The name "gold" in colourWord holds the same value
// separately, so a change here must be repeated there if rims and named gold are to stay alike.
const Colour kGold = rgb(0xe0b050);
const Colour kInk = rgb(0x20242c);
const Colour kCream = rgb(0xf4ead0);

// Reads an optional parameter. Index 0 is the style name, so a style's own parameters start at 1.
// The fallback covers a missing word only; a word that is present but empty is returned as it is.
std::string word(const Words& words, std::size_t index, const std::string& fallback) {
    return index < words.size() ? words[index] : fallback;
}

// A colour by name or hex.
Colour colourWord(const std::string& text, const Colour& fallback) {
    // Matched exactly and in lower case, before any attempt to read the text as hex. "Red"
    // therefore misses the table and goes on to parseColour.
    static const struct {
        const char* name;
        unsigned value;
    } kNamed[] = {{"red", 0xd83a32},    {"blue", 0x3a78e0},   {"yellow", 0xf0c430}, {"green", 0x4cb848},
                  {"purple", 0x9a4ad8}, {"orange", 0xf08a24}, {"white", 0xf8f8f8},  {"grey", 0x8a8f98},
                  {"cyan", 0x3cc8d8},   {"brown", 0x8a5a30},  {"gold", 0xe0b050},   {"black", 0x181818}};
    for (const auto& named : kNamed)
        if (text == named.name)
            return rgb(named.value);
    // A word that is neither a name nor a readable colour gives the fallback without any message,
    // so a misspelt colour shows up only in the finished picture.
    Colour parsed;
    return parseColour(text, parsed) ? parsed : fallback;
}

// Makes a top-to-bottom gradient the current source and draws nothing itself, leaving the current
// path ready for the caller's fill. y0 and y1 are in the coordinates in force at the call; beyond
// them Cairo carries on with the end colours.
void verticalGradient(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(pattern, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, pattern);
    // Cairo's context took its own reference when the source was set, so dropping ours here leaves
    // the gradient alive until the source is replaced.
    cairo_pattern_destroy(pattern);
}

// Like verticalGradient, but round, with the bright spot moved up and left so that discs look lit
// from that corner. The small inner circle has radius 0.1r and its centre lies about 0.42r from
// the middle, so it stays wholly inside the outer circle and the gradient covers the shape without
// gaps.
void radialGradient(cairo_t* cr, double cx, double cy, double r, const Colour& inner, const Colour& outer) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(pattern, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(pattern, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
}

// Draws the current path and clears it, which is why callers that want both a body and an edge
// fill with cairo_fill_preserve first. The line cap and join are whatever the caller last set.
void stroke(cairo_t* cr, const Colour& colour, double width) {
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Centres the text on (cx, cy) by its inked box, not by its baseline or advance width. Leaves the
// context with the bold face, this size and round joins selected.
void text(cairo_t* cr, const std::string& shown, double cx, double cy, double size, const Colour& fill,
          const Colour& outline) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, shown.c_str(), &extents);
    // The bearings are the offset from the text origin to the inked box, so subtracting them along
    // with half the size puts the middle of the ink on the point. With width 20, x_bearing 2 and
    // cx 50 the origin goes to 38, and the ink runs from 40 to 60.
    cairo_move_to(cr, cx - extents.width / 2 - extents.x_bearing,
                  cy - extents.height / 2 - extents.y_bearing);
    cairo_text_path(cr, shown.c_str());
    setColour(cr, outline);
    cairo_set_line_width(cr, std::max(2.0, size / 8));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline goes first and keeps the path; the fill then covers the inner half of the line,
    // so the letters keep their full shape. Round joins stop spikes at sharp corners.
    cairo_stroke_preserve(cr);
    setColour(cr, fill);
    cairo_fill(cr);
}

// ---- panels, buttons and frames ----

void panel(cairo_t* cr, double w, double h, const Words& words) {
    // Any word other than "dark" gives the light look, including a misspelt one.
    const bool dark = word(words, 1, "light") == "dark";
    const double r = std::min(w, h) * 0.08;
    // The edge line is 4 wide and centred on this path, so an inset of 2 makes it reach exactly
    // from the picture's border to 4 pixels in. A smaller inset would have the line cut off.
    roundedRect(cr, 2, 2, w - 4, h - 4, r);
    if (dark)
        verticalGradient(cr, 0, h, rgb(0x2c3446, 0.94), rgb(0x161a26, 0.94));
    else
        verticalGradient(cr, 0, h, rgb(0xf6ecd2), rgb(0xd8c8a0));
    cairo_fill_preserve(cr);
    stroke(cr, dark ? rgb(0x8090b0) : rgb(0x8a6a3a), 4);
    roundedRect(cr, 8, 8, w - 16, h - 16, r * 0.7);
    stroke(cr, dark ? rgb(0x485270) : rgb(0xb89a64), 1.5);
}

void button(cairo_t* cr, double w, double h, const Words& words) {
    const bool pressed = word(words, 1, "up") == "down";
    // The default appears twice because the two cases differ: the first is used when the word is
    // missing, the second when it cannot be read as a colour.
    const Colour base = colourWord(word(words, 2, "3c8d5a"), rgb(0x3c8d5a));
    roundedRect(cr, 2, 2, w - 4, h - 4, h * 0.3);
    // Pressing reverses the light: the shade factors run from 1.35 down to 0.8 when up, and from
    // 0.8 up to 1.1 when down. With the gloss below also left out, the button looks sunk.
    verticalGradient(cr, 0, h, shade(base, pressed ? 0.8 : 1.35), shade(base, pressed ? 1.1 : 0.8));
    cairo_fill_preserve(cr);
    stroke(cr, shade(base, 0.45), 3);
    if (!pressed) {
        roundedRect(cr, 8, 6, w - 16, h * 0.35, h * 0.18);
        setColour(cr, rgb(0xffffff, 0.25));
        cairo_fill(cr);
    }
}

void roundButton(cairo_t* cr, double w, double h, const Words& words) {
    const Colour base = colourWord(word(words, 1, "3a78e0"), rgb(0x3a78e0));
    // Taking 3 off the radius leaves room for half of the 4-wide rim, 2 pixels, and one clear
    // pixel at the border.
    const double r = std::min(w, h) / 2 - 3;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * M_PI);
    radialGradient(cr, w / 2, h / 2, r, shade(base, 1.5), shade(base, 0.7));
    cairo_fill_preserve(cr);
    stroke(cr, kGold, 4);
}

void closeButton(cairo_t* cr, double w, double h, const Words&) {
    const double r = std::min(w, h) / 2 - 2;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * M_PI);
    radialGradient(cr, w / 2, h / 2, r, rgb(0xf06050), rgb(0xa01c18));
    cairo_fill_preserve(cr);
    stroke(cr, rgb(0xf8e0c0), 2.5);
    const double d = r * 0.45;
    // Both strokes of the cross are laid as separate sub-paths, so the single stroke call below
    // draws them together with the same round caps.
    cairo_move_to(cr, w / 2 - d, h / 2 - d);
    cairo_line_to(cr, w / 2 + d, h / 2 + d);
    cairo_move_to(cr, w / 2 + d, h / 2 - d);
    cairo_line_to(cr, w / 2 - d, h / 2 + d);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, rgb(0xffffff), r * 0.22);
}

void slotFrame(cairo_t* cr, double w, double h, const Words& words) {
    const Colour edge = colourWord(word(words, 1, "gold"), kGold);
    roundedRect(cr, 3, 3, w - 6, h - 6, w * 0.12);
    // An open frame is drawn over an icon (a quality frame): only its edges.
    if (word(words, 2, "") != "open") {
        // The path is kept after the fill so that the edge stroke below works alike for both
        // kinds; when the frame is open the path arrives there untouched and the middle stays
        // transparent.
        verticalGradient(cr, 0, h, rgb(0x3a3024, 0.9), rgb(0x1c1812, 0.9));
        cairo_fill_preserve(cr);
    }
    stroke(cr, edge, 4);
    roundedRect(cr, 9, 9, w - 18, h - 18, w * 0.08);
    stroke(cr, shade(edge, 0.6), 1.5);
}

void bar(cairo_t* cr, double w, double h, const Words& words) {
    // One word serves two purposes: "back" draws the empty trough, and anything else is taken as
    // the colour of the filling. "bar green" is a green filling, and an unreadable colour gives
    // the red one.
    const std::string kind = word(words, 1, "back");
    roundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    if (kind == "back") {
        verticalGradient(cr, 0, h, rgb(0x101010, 0.85), rgb(0x383838, 0.85));
        cairo_fill_preserve(cr);
        stroke(cr, rgb(0x9a8a6a), 2);
        return;
    }
    const Colour base = colourWord(kind, rgb(0xd83a32));
    verticalGradient(cr, 0, h, shade(base, 1.45), shade(base, 0.7));
    cairo_fill(cr);
    // A pale strip across the upper part, laid over the finished filling to give it a gloss.
    roundedRect(cr, 4, 2, w - 8, h * 0.35, h * 0.15);
    setColour(cr, rgb(0xffffff, 0.35));
    cairo_fill(cr);
}

// ---- the head, skills, attack and joystick ----

void head(cairo_t* cr, double w, double h, const Words& words) {
    const Colour back = colourWord(word(words, 1, "3a5a8a"), rgb(0x3a5a8a));
    const Colour hair = colourWord(word(words, 2, "5a3418"), rgb(0x5a3418));
    const double r = std::min(w, h) / 2 - 3;
    const double cx = w / 2, cy = h / 2;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    radialGradient(cr, cx, cy, r, shade(back, 1.5), shade(back, 0.7));
    cairo_fill(cr);
    // Cairo's clip can only shrink until a restore, so it is set inside a save. It keeps the
    // shoulders, whose circle is centred below the disc, from spilling out of the portrait.
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r - 2, 0, 2 * M_PI);
    cairo_clip(cr);
    // Shoulders.
    cairo_arc(cr, cx, cy + r * 1.05, r * 0.75, M_PI, 2 * M_PI);
    // With y pointing down, the arc from pi to 2 pi is the upper half of the circle, which gives
    // the rounded top of the shoulders.
    setColour(cr, rgb(0x2e6ab0));
    cairo_fill(cr);
    // Face, hair and eyes.
    cairo_arc(cr, cx, cy - r * 0.05, r * 0.42, 0, 2 * M_PI);
    setColour(cr, rgb(0xf2c8a0));
    cairo_fill(cr);
    // Slightly less than a half circle, closed by a straight chord. The chord lies about 0.22r
    // above the centre, so the hair ends above the eyes, which sit on the centre line.
    cairo_arc(cr, cx, cy - r * 0.15, r * 0.46, M_PI * 1.05, M_PI * 1.95);
    cairo_close_path(cr);
    setColour(cr, hair);
    cairo_fill(cr);
    for (double side : {-1.0, 1.0}) {
        cairo_arc(cr, cx + side * r * 0.16, cy + r * 0.0, r * 0.06, 0, 2 * M_PI);
        setColour(cr, kInk);
        cairo_fill(cr);
    }
    // The lower part of a small circle, which reads as a smile.
    cairo_arc(cr, cx, cy + r * 0.12, r * 0.14, M_PI * 0.15, M_PI * 0.85);
    stroke(cr, rgb(0x9a4a3a), r * 0.04);
    // The clip has to go before the rim is drawn: the rim spans r - 2 to r + 2, and the clip at r
    // - 2 would hide all of it.
    cairo_restore(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    stroke(cr, kGold, 4);
}

// Draws the sword pointing straight up around the origin and lets the transformation turn it, so
// the tip ends at the upper left. The blade reaches 0.75s and the grip 0.58s from (cx, cy), so s
// is a scale and not the sword's length, which is 1.33s.
void glyphSword(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -M_PI / 4);
    cairo_move_to(cr, -s * 0.07, s * 0.2);
    cairo_line_to(cr, -s * 0.07, -s * 0.6);
    cairo_line_to(cr, 0, -s * 0.75);
    cairo_line_to(cr, s * 0.07, -s * 0.6);
    cairo_line_to(cr, s * 0.07, s * 0.2);
    cairo_close_path(cr);
    setColour(cr, rgb(0xe8eef8));
    cairo_fill_preserve(cr);
    stroke(cr, rgb(0x50607a), s * 0.025);
    cairo_rectangle(cr, -s * 0.25, s * 0.2, s * 0.5, s * 0.08);
    setColour(cr, kGold);
    cairo_fill(cr);
    cairo_rectangle(cr, -s * 0.05, s * 0.28, s * 0.1, s * 0.3);
    setColour(cr, rgb(0x6a3a1a));
    cairo_fill(cr);
    // Brings back the caller's axes. The path is already empty after the last fill, so callers can
    // start a new shape at once.
    cairo_restore(cr);
}

void skill(cairo_t* cr, double w, double h, const Words& words) {
    // Text that is not a number reads as 0, which the clamps below raise to 1.
    const int number = std::atoi(word(words, 1, "1").c_str());
    static const unsigned kBacks[] = {0xc84a2a, 0xe07a18, 0x3a6ad8, 0x4a9a4a, 0x8a4ac8, 0x2a9ab0};
    // Numbers past 6 wrap round: 8 gives (8 - 1) % 6 = 1, the same as skill 2. The switch below
    // repeats this formula, so a new picture needs a new table entry and both divisors changed
    // together.
    const Colour back = rgb(kBacks[(std::max(number, 1) - 1) % 6]);
    const double cx = w / 2, cy = h / 2, s = std::min(w, h);
    roundedRect(cr, 3, 3, w - 6, h - 6, s * 0.16);
    radialGradient(cr, cx, cy, s * 0.6, shade(back, 1.5), shade(back, 0.55));
    cairo_fill_preserve(cr);
    stroke(cr, kGold, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch ((std::max(number, 1) - 1) % 6) {
    case 0: // a slash
        glyphSword(cr, cx, cy, s * 0.8);
        cairo_arc(cr, cx, cy, s * 0.32, M_PI * 1.1, M_PI * 1.7);
        stroke(cr, rgb(0xffffff, 0.8), s * 0.05);
        break;
    case 1: // a fireball
        cairo_arc(cr, cx, cy + s * 0.06, s * 0.22, 0, 2 * M_PI);
        radialGradient(cr, cx, cy + s * 0.06, s * 0.22, rgb(0xfff8a0), rgb(0xf04010));
        cairo_fill(cr);
        // The flame is drawn over the ball and left slightly see-through. Its path is open at the
        // bottom; the fill closes it with a straight line at the height of cy.
        cairo_move_to(cr, cx - s * 0.2, cy);
        cairo_curve_to(cr, cx - s * 0.2, cy - s * 0.3, cx, cy - s * 0.2, cx + s * 0.05, cy - s * 0.38);
        cairo_curve_to(cr, cx + s * 0.1, cy - s * 0.2, cx + s * 0.25, cy - s * 0.2, cx + s * 0.2, cy);
        setColour(cr, rgb(0xf8a020, 0.9));
        cairo_fill(cr);
        break;
    case 2: // a lightning bolt
        cairo_move_to(cr, cx + s * 0.08, cy - s * 0.36);
        cairo_line_to(cr, cx - s * 0.14, cy + s * 0.04);
        cairo_line_to(cr, cx + s * 0.02, cy + s * 0.04);
        cairo_line_to(cr, cx - s * 0.08, cy + s * 0.36);
        cairo_line_to(cr, cx + s * 0.16, cy - s * 0.06);
        cairo_line_to(cr, cx, cy - s * 0.06);
        cairo_close_path(cr);
        setColour(cr, rgb(0xfff060));
        cairo_fill_preserve(cr);
        stroke(cr, rgb(0x60480a), s * 0.02);
        break;
    case 3: // a shield
        // The outline runs down the right side to the point and back up the left with mirrored
        // control points, so a change to one side needs the same change on the other.
        cairo_move_to(cr, cx, cy - s * 0.32);
        cairo_curve_to(cr, cx + s * 0.18, cy - s * 0.24, cx + s * 0.26, cy - s * 0.26, cx + s * 0.26,
                       cy - s * 0.26);
        cairo_curve_to(cr, cx + s * 0.26, cy + s * 0.1, cx + s * 0.1, cy + s * 0.26, cx, cy + s * 0.34);
        cairo_curve_to(cr, cx - s * 0.1, cy + s * 0.26, cx - s * 0.26, cy + s * 0.1, cx - s * 0.26,
                       cy - s * 0.26);
        cairo_curve_to(cr, cx - s * 0.26, cy - s * 0.26, cx - s * 0.18, cy - s * 0.24, cx, cy - s * 0.32);
        setColour(cr, rgb(0xd8dce8));
        cairo_fill_preserve(cr);
        stroke(cr, rgb(0x3a4a6a), s * 0.04);
        cairo_move_to(cr, cx, cy - s * 0.22);
        cairo_line_to(cr, cx, cy + s * 0.22);
        stroke(cr, rgb(0xc83a2a), s * 0.06);
        break;
    case 4: // a healing cross
        // The two bars overlap in the middle. Both rectangles run in the same direction, so
        // Cairo's default winding rule fills the overlap instead of leaving a hole.
        cairo_rectangle(cr, cx - s * 0.09, cy - s * 0.3, s * 0.18, s * 0.6);
        cairo_rectangle(cr, cx - s * 0.3, cy - s * 0.09, s * 0.6, s * 0.18);
        setColour(cr, rgb(0xf8fff0));
        cairo_fill(cr);
        break;
    default: // a whirlwind
        for (int i = 0; i < 3; ++i) {
            // Three arcs of the same angle, 1.2 pi, at radii 0.12s, 0.22s and 0.32s. Each starts a
            // quarter turn after the one inside it and is fainter, with alpha 0.9, 0.7 and 0.5,
            // which suggests the spin.
            cairo_arc(cr, cx, cy, s * (0.12 + 0.1 * i), M_PI * (0.2 + 0.5 * i), M_PI * (1.4 + 0.5 * i));
            stroke(cr, rgb(0xe8fcff, 0.9 - 0.2 * i), s * 0.05);
        }
        break;
    }
}

// Takes no parameters. The sword's scale of 1.3r puts its tip about 0.94r from the disc's centre,
// so it just stays within the gold rim; a larger scale would cross it.
void attack(cairo_t* cr, double w, double h, const Words&) {
    const double r = std::min(w, h) / 2 - 4;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * M_PI);
    radialGradient(cr, w / 2, h / 2, r, rgb(0xf07848), rgb(0x901c10));
    cairo_fill_preserve(cr);
    stroke(cr, kGold, 6);
    cairo_arc(cr, w / 2, h / 2, r - 10, 0, 2 * M_PI);
    stroke(cr, rgb(0xffd890, 0.5), 2);
    glyphSword(cr, w / 2, h / 2 + r * 0.05, r * 1.3);
}

void joystickBase(cairo_t* cr, double w, double h, const Words&) {
    const double r = std::min(w, h) / 2 - 4;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * M_PI);
    radialGradient(cr, w / 2, h / 2, r, rgb(0x607090, 0.55), rgb(0x1c2434, 0.75));
    cairo_fill_preserve(cr);
    stroke(cr, rgb(0xc8d4e8, 0.9), 4);
    cairo_arc(cr, w / 2, h / 2, r * 0.55, 0, 2 * M_PI);
    stroke(cr, rgb(0xc8d4e8, 0.35), 2);
    // An arrow head at each side.
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        // The arrow is described once, pointing up, and turned by quarter turns about the centre.
        // The save and restore around it keep the turns from adding up.
        cairo_rotate(cr, i * M_PI / 2);
        cairo_move_to(cr, -r * 0.12, -r * 0.72);
        cairo_line_to(cr, 0, -r * 0.88);
        cairo_line_to(cr, r * 0.12, -r * 0.72);
        cairo_close_path(cr);
        setColour(cr, rgb(0xf0c860));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void joystickKnob(cairo_t* cr, double w, double h, const Words&) {
    const double r = std::min(w, h) / 2 - 3;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * M_PI);
    radialGradient(cr, w / 2, h / 2, r, rgb(0xfff0c0), rgb(0xc08a28));
    cairo_fill_preserve(cr);
    stroke(cr, rgb(0x6a4a14), 3);
    cairo_arc(cr, w / 2, h / 2, r * 0.45, 0, 2 * M_PI);
    stroke(cr, rgb(0xffffff, 0.6), 2);
}

// ---- icons ----

void icon(cairo_t* cr, double w, double h, const Words& words) {
    // Selects the symbol drawn on the common plate. A word that matches no symbol is not an error:
    // its first character is drawn instead.
    const std::string glyph = word(words, 1, "bag");
    const double s = std::min(w, h), cx = w / 2, cy = h / 2;
    roundedRect(cr, 2, 2, w - 4, h - 4, s * 0.2);
    verticalGradient(cr, 0, h, rgb(0x5a4a34), rgb(0x2a2218));
    cairo_fill_preserve(cr);
    stroke(cr, kGold, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const Colour light = kCream;
    const double lw = s * 0.07;
    if (glyph == "bag") {
        roundedRect(cr, cx - s * 0.24, cy - s * 0.1, s * 0.48, s * 0.36, s * 0.08);
        setColour(cr, rgb(0xc08a48));
        cairo_fill_preserve(cr);
        stroke(cr, light, lw * 0.6);
        cairo_arc(cr, cx, cy - s * 0.1, s * 0.12, M_PI, 2 * M_PI);
        stroke(cr, light, lw);
    } else if (glyph == "role") {
        cairo_arc(cr, cx, cy - s * 0.12, s * 0.12, 0, 2 * M_PI);
        setColour(cr, light);
        cairo_fill(cr);
        cairo_arc(cr, cx, cy + s * 0.26, s * 0.24, M_PI, 2 * M_PI);
        // The source colour outlives a fill, though the path does not, so the body takes the
        // colour set for the head.
        cairo_fill(cr);
    } else if (glyph == "skill") {
        glyphSword(cr, cx, cy, s * 0.7);
    } else if (glyph == "task") {
        cairo_rectangle(cr, cx - s * 0.2, cy - s * 0.26, s * 0.4, s * 0.52);
        setColour(cr, light);
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) {
            // The three lines lie at -0.12s, 0 and +0.12s from the centre and are gathered in one
            // path, stroked once after the loop.
            cairo_move_to(cr, cx - s * 0.12, cy - s * 0.12 + i * s * 0.12);
            cairo_line_to(cr, cx + s * 0.12, cy - s * 0.12 + i * s * 0.12);
        }
        stroke(cr, rgb(0x6a4a24), lw * 0.5);
    } else if (glyph == "team") {
        for (double side : {-1.0, 1.0}) {
            cairo_arc(cr, cx + side * s * 0.13, cy - s * 0.1, s * 0.09, 0, 2 * M_PI);
            setColour(cr, light);
            cairo_fill(cr);
            cairo_arc(cr, cx + side * s * 0.13, cy + s * 0.22, s * 0.16, M_PI, 2 * M_PI);
            cairo_fill(cr);
        }
    } else if (glyph == "mail") {
        cairo_rectangle(cr, cx - s * 0.26, cy - s * 0.16, s * 0.52, s * 0.34);
        setColour(cr, light);
        cairo_fill(cr);
        cairo_move_to(cr, cx - s * 0.26, cy - s * 0.16);
        cairo_line_to(cr, cx, cy + s * 0.04);
        cairo_line_to(cr, cx + s * 0.26, cy - s * 0.16);
        stroke(cr, rgb(0x6a4a24), lw * 0.5);
    } else if (glyph == "shop") {
        cairo_arc(cr, cx, cy, s * 0.24, 0, 2 * M_PI);
        setColour(cr, rgb(0xf0c430));
        cairo_fill_preserve(cr);
        stroke(cr, rgb(0x8a6010), lw * 0.5);
        cairo_rectangle(cr, cx - s * 0.06, cy - s * 0.06, s * 0.12, s * 0.12);
        setColour(cr, rgb(0x8a6010));
        cairo_fill(cr);
    } else if (glyph == "set") {
        for (int i = 0; i < 8; ++i) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, i * M_PI / 4);
            // One tooth above the centre, repeated at 45 degree steps. The ring drawn afterwards
            // covers the inner ends of the teeth and joins them into a gear.
            cairo_rectangle(cr, -s * 0.05, -s * 0.3, s * 0.1, s * 0.12);
            setColour(cr, light);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        cairo_arc(cr, cx, cy, s * 0.2, 0, 2 * M_PI);
        stroke(cr, light, lw);
    } else if (glyph == "map") {
        cairo_move_to(cr, cx - s * 0.28, cy - s * 0.2);
        cairo_line_to(cr, cx - s * 0.1, cy - s * 0.26);
        cairo_line_to(cr, cx + s * 0.1, cy - s * 0.2);
        cairo_line_to(cr, cx + s * 0.28, cy - s * 0.26);
        cairo_line_to(cr, cx + s * 0.28, cy + s * 0.2);
        cairo_line_to(cr, cx + s * 0.1, cy + s * 0.26);
        cairo_line_to(cr, cx - s * 0.1, cy + s * 0.2);
        cairo_line_to(cr, cx - s * 0.28, cy + s * 0.26);
        cairo_close_path(cr);
        setColour(cr, rgb(0xd8c890));
        cairo_fill_preserve(cr);
        stroke(cr, rgb(0x6a5a2a), lw * 0.4);
        cairo_arc(cr, cx + s * 0.04, cy, s * 0.05, 0, 2 * M_PI);
        setColour(cr, rgb(0xc83a2a));
        cairo_fill(cr);
    } else if (glyph == "chat") {
        roundedRect(cr, cx - s * 0.26, cy - s * 0.2, s * 0.52, s * 0.32, s * 0.1);
        cairo_move_to(cr, cx - s * 0.1, cy + s * 0.1);
        cairo_line_to(cr, cx - s * 0.16, cy + s * 0.26);
        cairo_line_to(cr, cx + s * 0.04, cy + s * 0.1);
        setColour(cr, light);
        cairo_fill(cr);
    } else if (glyph == "guild") {
        cairo_move_to(cr, cx - s * 0.16, cy + s * 0.28);
        cairo_line_to(cr, cx - s * 0.16, cy - s * 0.28);
        stroke(cr, light, lw * 0.6);
        cairo_move_to(cr, cx - s * 0.16, cy - s * 0.28);
        cairo_line_to(cr, cx + s * 0.24, cy - s * 0.18);
        cairo_line_to(cr, cx - s * 0.16, cy - s * 0.04);
        setColour(cr, rgb(0xd83a32));
        cairo_fill(cr);
    } else if (glyph == "friend") {
        cairo_move_to(cr, cx, cy + s * 0.24);
        cairo_curve_to(cr, cx - s * 0.4, cy - s * 0.04, cx - s * 0.16, cy - s * 0.36, cx, cy - s * 0.12);
        cairo_curve_to(cr, cx + s * 0.16, cy - s * 0.36, cx + s * 0.4, cy - s * 0.04, cx, cy + s * 0.24);
        setColour(cr, rgb(0xf05a7a));
        cairo_fill(cr);
    } else if (glyph == "herb") {
        for (double side : {-1.0, 1.0}) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy + s * 0.2);
            cairo_rotate(cr, side * 0.6);
            cairo_scale(cr, s * 0.1, s * 0.26);
            // A unit circle whose lowest point sits on the origin, so that the leaf leans from its
            // base and not from its middle. The scale turns it into an ellipse 0.2s wide and 0.52s
            // long.
            cairo_arc(cr, 0, -1, 1, 0, 2 * M_PI);
            // The path keeps the shape it was given under the old transformation, so it can be
            // filled after the axes are restored.
            cairo_restore(cr);
            setColour(cr, rgb(0x58b848));
            cairo_fill(cr);
        }
        cairo_move_to(cr, cx, cy + s * 0.3);
        cairo_line_to(cr, cx, cy - s * 0.3);
        stroke(cr, rgb(0x2a6a1a), lw * 0.5);
    } else {
        // substr accepts an empty glyph and returns an empty string, so in that case the plate is
        // left bare.
        text(cr, glyph.substr(0, 1), cx, cy, s * 0.5, light, kInk);
    }
}

void badge(cairo_t* cr, double w, double h, const Words&) {
    const double r = std::min(w, h) / 2 - 1;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * M_PI);
    radialGradient(cr, w / 2, h / 2, r, rgb(0xff7060), rgb(0xc01810));
    cairo_fill_preserve(cr);
    stroke(cr, rgb(0xffffff), 1.5);
}

// ---- fills and small effect pictures ----

void fill(cairo_t* cr, double w, double h, const Words& words) {
    setColour(cr, colourWord(word(words, 1, "ffffffff"), rgb(0xffffff)));
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
}

// Draws nothing, but needs its place in the table: without it the name would be reported as an
// unknown style.
void transparent(cairo_t*, double, double, const Words&) {}

void glow(cairo_t* cr, double w, double h, const Words& words) {
    const Colour c = colourWord(word(words, 1, "fff0a0"), rgb(0xfff0a0));
    cairo_pattern_t* pattern = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, std::min(w, h) / 2);
    cairo_pattern_add_color_stop_rgba(pattern, 0, c.r, c.g, c.b, c.a);
    // The colour stays and the alpha falls to 0 at half the shorter side. Cairo repeats this last
    // stop outwards, so the paint below, which covers the whole surface, adds nothing beyond the
    // circle.
    cairo_pattern_add_color_stop_rgba(pattern, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_pattern_destroy(pattern);
}

void ring(cairo_t* cr, double w, double h, const Words& words) {
    const Colour c = colourWord(word(words, 1, "f0d060"), rgb(0xf0d060));
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2 - 4, h / 2 - 4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring before the stroke matters: the ellipse keeps its shape, but under the uneven scale
    // the pen would be stretched too, and the line would be thicker on one axis. Both sides must
    // exceed 8 pixels for the scale to stay positive.
    cairo_restore(cr);
    setColour(cr, Colour{c.r, c.g, c.b, 0.25});
    cairo_fill_preserve(cr);
    stroke(cr, c, 4);
}

void spark(cairo_t* cr, double w, double h, const Words& words) {
    const Colour c = colourWord(word(words, 1, "fff4b0"), rgb(0xfff4b0));
    // At least 4 points, which also turns away zero and unreadable counts before the division by
    // points below.
    const int points = std::max(4, std::atoi(word(words, 2, "8").c_str()));
    const double r = std::min(w, h) / 2 - 2;
    cairo_move_to(cr, w / 2 + r, h / 2);
    for (int i = 1; i <= points * 2; ++i) {
        const double angle = i * M_PI / points;
        // Vertices alternate between tip and notch, so there are two per point. With 8 points the
        // loop takes 16 steps of 22.5 degrees, and the last, being even, lands back on the
        // starting tip.
        const double radius = i % 2 ? r * 0.35 : r;
        cairo_line_to(cr, w / 2 + radius * std::cos(angle), h / 2 + radius * std::sin(angle));
    }
    cairo_close_path(cr);
    radialGradient(cr, w / 2, h / 2, r, rgb(0xffffff), c);
    cairo_fill(cr);
}

// A text, "_" standing for a space, as large as fits.
double fitted(cairo_t* cr, const std::string& shown, double w, double h) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    // Measures at the full height first and shrinks only if too wide, relying on width growing in
    // proportion to size. For h 40 and w 100, a text measured 160 wide gets size 25. The face must
    // match the one in text, or the measure will not hold.
    cairo_set_font_size(cr, h);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, shown.c_str(), &extents);
    return extents.width > w ? h * w / extents.width : h;
}

// Works on its own copy, so the caller's words stay unchanged. A real underscore cannot be shown.
std::string spaced(std::string shown) {
    std::replace(shown.begin(), shown.end(), '_', ' ');
    return shown;
}

// Frame i of n of a hit or spell burst: a ring that widens and rays that fade.
void burst(cairo_t* cr, double w, double h, const Words& words) {
    const Colour c = colourWord(word(words, 1, "fff0a0"), rgb(0xfff0a0));
    const int n = std::max(1, std::atoi(word(words, 3, "8").c_str()));
    // Progress from 0 to 1. n is at least 1, so the division is defined, and the clamp holds an
    // index outside the sequence at its first or last look. Frame 4 of 8 gives 0.5: ring radius
    // 0.6r, fade 0.575, rays from 0.35r to 0.65r.
    const double t = std::clamp(std::atoi(word(words, 2, "0").c_str()) / static_cast<double>(n), 0.0, 1.0);
    const double r = std::min(w, h) / 2 - 2, cx = w / 2, cy = h / 2;
    const double fade = 1 - t * 0.85;
    cairo_arc(cr, cx, cy, r * (0.25 + 0.7 * t), 0, 2 * M_PI);
    stroke(cr, Colour{c.r, c.g, c.b, fade}, r * 0.12 * (1 - t * 0.6));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + t * 0.6;
        cairo_move_to(cr, cx + std::cos(a) * r * (0.1 + 0.5 * t), cy + std::sin(a) * r * (0.1 + 0.5 * t));
        cairo_line_to(cr, cx + std::cos(a) * r * (0.35 + 0.6 * t), cy + std::sin(a) * r * (0.35 + 0.6 * t));
        stroke(cr, Colour{1, 1, 1, fade * 0.9}, r * 0.05);
    }
    // The bright core shrinks as the ring grows, from 0.45r to 0.15r, so its radius never reaches
    // zero.
    cairo_pattern_t* core = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r * (0.45 - 0.3 * t));
    cairo_pattern_add_color_stop_rgba(core, 0, 1, 1, 1, fade);
    cairo_pattern_add_color_stop_rgba(core, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, core);
    cairo_paint(cr);
    cairo_pattern_destroy(core);
}

// Frame i of n of a parcel on the ground: a bag with a glint that runs across it.
void parcel(cairo_t* cr, double w, double h, const Words& words) {
    const int n = std::max(1, std::atoi(word(words, 2, "9").c_str()));
    // The order here is index then count, with no colour before them as in burst.
    const double t = std::atoi(word(words, 1, "0").c_str()) / static_cast<double>(n);
    const double s = std::min(w, h), cx = w / 2, cy = h / 2;
    roundedRect(cr, cx - s * 0.3, cy - s * 0.12, s * 0.6, s * 0.42, s * 0.12);
    // The gradient spans the bag's own top and bottom, not the whole picture, so both end colours
    // are seen on it.
    verticalGradient(cr, cy - s * 0.12, cy + s * 0.3, rgb(0xd8a060), rgb(0x8a5a28));
    cairo_fill_preserve(cr);
    stroke(cr, rgb(0x5a3414), 2);
    cairo_move_to(cr, cx - s * 0.16, cy - s * 0.12);
    cairo_curve_to(cr, cx - s * 0.1, cy - s * 0.34, cx + s * 0.1, cy - s * 0.34, cx + s * 0.16,
                   cy - s * 0.12);
    stroke(cr, rgb(0xe0b050), s * 0.06);
    // The glint moves from the bag's left edge towards its right one. Frame 3 of 9 puts it at cx -
    // 0.1s, and frame 8, the last, stops short of the right edge.
    const double gx = cx - s * 0.3 + t * s * 0.6;
    cairo_move_to(cr, gx, cy - s * 0.2);
    cairo_line_to(cr, gx, cy - s * 0.44);
    cairo_move_to(cr, gx - s * 0.12, cy - s * 0.32);
    cairo_line_to(cr, gx + s * 0.12, cy - s * 0.32);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, rgb(0xffffe0, 0.9), s * 0.04);
}

void label(cairo_t* cr, double w, double h, const Words& words) {
    const std::string shown = spaced(word(words, 1, "?"));
    const Colour c = colourWord(word(words, 2, "yellow"), rgb(0xf0c430));
    // Fitting to 92 percent of the width and 80 percent of the height leaves a margin for the
    // outline, which fitted does not measure.
    text(cr, shown, w / 2, h / 2, fitted(cr, shown, w * 0.92, h * 0.8), c, kInk);
}

// A bitmap font's page: the characters from the first code on, one per cell,
// row by row, white with a dark edge so that a tint colours them.
void glyphs(cairo_t* cr, double w, double h, const Words& words) {
    const int cellW = std::max(1, std::atoi(word(words, 1, "8").c_str()));
    const int cellH = std::max(1, std::atoi(word(words, 2, "16").c_str()));
    const int first = std::atoi(word(words, 3, "32").c_str());
    const int columns = std::max(1, static_cast<int>(w) / cellW),
              rows = std::max(1, static_cast<int>(h) / cellH);
    for (int i = 0; i < columns * rows; ++i) {
        const int code = first + i;
        // Skipped codes still use up their cell, so a character's place depends only on its code.
        // With first 32 and 16 columns, "A" is 65 - 32 = 33, so row 2, column 1.
        if (code <= 32 || code > 126)
            continue;
        const std::string shown(1, static_cast<char>(code));
        text(cr, shown, (i % columns + 0.5) * cellW, (i / columns + 0.5) * cellH, cellH * 0.75, rgb(0xffffff),
             rgb(0x202020));
    }
}

// Texts one above the other in rows of equal height, for a sheet whose frames
// are those rows.
void rows(cairo_t* cr, double w, double h, const Words& words) {
    const Colour c = colourWord(word(words, 1, "yellow"), rgb(0xf0c430));
    // Texts begin at word 2, after the colour. The count is kept at 1 when there are none, so the
    // row height is never a division by zero.
    const std::size_t count = words.size() > 2 ? words.size() - 2 : 1;
    const double rowHeight = h / static_cast<double>(count);
    for (std::size_t i = 0; i + 2 < words.size(); ++i) {
        const std::string shown = spaced(words[i + 2]);
        // With three texts in a height of 120 the rows are 40 high and the centres lie at 20, 60
        // and 100. Each text is fitted on its own, so a long one may come out smaller than its
        // neighbours.
        text(cr, shown, w / 2, rowHeight * (i + 0.5), fitted(cr, shown, w * 0.92, rowHeight * 0.7), c, kInk);
    }
}

void logo(cairo_t* cr, double w, double h, const Words& words) {
    // Passes a word list made for panel, since panel reads its look from word 1, which in the
    // logo's own list is the text.
    panel(cr, w, h, {"panel", "dark"});
    const std::string shown = spaced(word(words, 1, "Stand-in"));
    text(cr, shown, w / 2, h / 2, fitted(cr, shown, w * 0.8, h * 0.45), kGold, kInk);
}

void flower(cairo_t* cr, double w, double h, const Words& words) {
    static const unsigned kPetals[] = {0xf05a7a, 0xf0e050, 0xffffff, 0x9a6af0, 0xf08a30, 0x60b0f0};
    const int number = std::max(1, std::atoi(word(words, 1, "1").c_str()));
    // Colours repeat after six: flower 8 takes index 7 % 6 = 1, the second petal colour.
    const Colour petal = rgb(kPetals[(number - 1) % 6]);
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.2;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, h - 2);
    stroke(cr, rgb(0x3a8a2a), 2);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        cairo_arc(cr, cx + r * std::cos(a), cy + r * std::sin(a), r * 0.8, 0, 2 * M_PI);
        setColour(cr, petal);
        cairo_fill(cr);
    }
    // Drawn last so that it covers the top of the stem and the place where the petals meet.
    cairo_arc(cr, cx, cy, r * 0.6, 0, 2 * M_PI);
    setColour(cr, rgb(0xf8c820));
    cairo_fill(cr);
}

void parchment(cairo_t* cr, double w, double h, const Words& words) {
    const Colour top = colourWord(word(words, 1, "1c3454"), rgb(0x1c3454));
    const Colour bottom = colourWord(word(words, 2, "0a1420"), rgb(0x0a1420));
    cairo_rectangle(cr, 0, 0, w, h);
    verticalGradient(cr, 0, h, top, bottom);
    cairo_fill(cr);
    // Soft hills along the bottom; "seamless" hills end as they start, so that
    // copies side by side (a scrolling background) join without a step.
    const bool seamless = word(words, 3, "") == "seamless";
    // Three layers from back to front, at 0.7, 0.8 and 0.9 of the height; the nearer ones are
    // lighter and partly cover those behind.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 0, h);
        const double base = h * (0.7 + 0.1 * i);
        if (seamless) {
            cairo_line_to(cr, 0, base);
            // Both ends lie at base, and the control points also give both the same slope, 0.3w
            // across for 0.15h up, so neighbouring copies meet without a step or a kink.
            cairo_curve_to(cr, w * 0.3, base - h * 0.15, w * 0.7, base + h * 0.15, w, base);
        } else {
            cairo_curve_to(cr, w * 0.3, base - h * 0.15, w * 0.6, base + h * 0.05, w, base - h * 0.1);
        }
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        setColour(cr, Colour{0.1 + 0.05 * i, 0.25 + 0.08 * i, 0.2 + 0.03 * i, 0.8});
        cairo_fill(cr);
    }
}

// Ties a style's name to its routine. The shared signature is what lets one table hold them all,
// which is why some routines take words they ignore.
struct Style {
    const char* name;
    void (*draw)(cairo_t*, double, double, const Words&);
};
// Searched from the top, so a repeated name would never reach its second entry. The order is also
// the one pictureStyles lists. A new style needs a routine above and a row here.
const Style kStyles[] = {
    {"panel", panel},
    {"button", button},
    {"round", roundButton},
    {"close", closeButton},
    {"frame", slotFrame},
    {"bar", bar},
    {"head", head},
    {"skill", skill},
    {"attack", attack},
    {"joybase", joystickBase},
    {"joyknob", joystickKnob},
    {"icon", icon},
    {"badge", badge},
    {"fill", fill},
    {"transparent", transparent},
    {"glow", glow},
    {"ring", ring},
    {"spark", spark},
    {"label", label},
    {"flower", flower},
    {"backdrop", parchment},
    {"logo", logo},
    {"glyphs", glyphs},
    {"burst", burst},
    {"parcel", parcel},
    {"rows", rows},
};

} // namespace

// True means that the style was found and its routine run, not that its parameters were
// understood. An empty list counts as the unknown style ''. error is written only on failure, and
// the surface is not cleared first, so the picture goes over what is already there.
bool drawPicture(cairo_t* cr, double w, double h, const std::vector<std::string>& words, std::string& error) {
    const std::string name = words.empty() ? "" : words[0];
    for (const Style& style : kStyles)
        if (name == style.name) {
            // Undoes the routine's line caps, fonts, sources and transformations, so one picture
            // cannot alter the next one on the same context.
            cairo_save(cr);
            style.draw(cr, w, h, words);
            cairo_restore(cr);
            return true;
        }
    error = "unknown style '" + name + "'";
    return false;
}

// Gives the names in table order with one space between them, built from the table so that it
// cannot drift from what drawPicture accepts.
std::string pictureStyles() {
    std::string names;
    for (const Style& style : kStyles)
        names += std::string(names.empty() ? "" : " ") + style.name;
    return names;
}

} // namespace art
