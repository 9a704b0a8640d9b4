/*
 * Builds lists of named frames for players, riders, mounts, monsters and NPCs, and draws busts and
 * portraits from the same figures. figureFrames checks the words, walks a table of runs and stores
 * one Frame per facing and index, whose closure holds its own Pose and look and draws when it is
 * called. The drawing functions work with the feet at the origin and y growing downwards, so
 * heights above the ground are negative. State and key numbers both choose the pose and go into
 * the frame names.
 */
#include "Figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Canvas.h"

namespace art {

namespace {

// Entity frames are on a 512 x 512 canvas centred on the figure's body; the
// feet stand a little below the centre.
constexpr int kCanvas = 512;
// frameOf moves the origin to this point, which is why the drawing functions treat (0, 0) as the
// ground between the feet.
constexpr double kFeetX = 256;
constexpr double kFeetY = 276;

// These values are written into the frame names and matched in the pose code, so renumbering one
// renames its frames.
enum State { kDeath = 0, kHurt = 1, kJump = 2, kSit = 3, kStand = 4, kWalk = 5, kAttack = 6 };
// Has no case of its own in facingOf, so it falls to the default there, the front view.
constexpr int kDeathKey = 8;

// How a figure faces: side is 0 (towards or away from the viewer) to 1 (in
// profile, facing right); back is true when it faces away.
struct Facing {
    double side;
    bool back;
};
// Keys run from the back view (0) through profile (2) to the front view (4). Keys 1 and 3 are the
// turned views between, and any other key counts as the front.
Facing facingOf(int key) {
    switch (key) {
    case 0:
        return {0, true};
    case 1:
        return {0.6, true};
    case 2:
        return {1, false};
    case 3:
        return {0.6, false};
    default:
        return {0, false};
    }
}

// What one frame shows.
struct Pose {
    int state;
    int key;
    int index;
    int count;
    // A player astride a mount: no shadow of its own, the legs down the mount's flanks.
    bool riding = false;
    // Stays below 1, so a cycle does not show its first picture twice: eight frames give 0, 0.125
    // up to 0.875, and the next step would be 0 again.
    double phase() const { return count > 0 ? static_cast<double>(index) / count : 0; }
};

// The mount's back over its feet, where a rider's hips sit.
constexpr double kSaddleY = -50;
// A player's hips over its feet when it stands.
constexpr double kHipY = -44;

void fillWith(cairo_t* cr, const Colour& colour) {
    setColour(cr, colour);
    cairo_fill(cr);
}

void strokeWith(cairo_t* cr, const Colour& colour, double width) {
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Adds a path without painting it. The scale is undone before the caller paints, so a later stroke
// keeps an even width. The radii must not be zero, which would give cairo a matrix it cannot
// invert, and the path should be empty, or the arc is joined to the current point by a line.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void shadow(cairo_t* cr, double rx) {
    ellipse(cr, 0, 0, rx, rx * 0.3);
    fillWith(cr, Colour{0, 0, 0, 0.35});
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, const Colour& colour, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    // The round cap stays set on the context after this call, until a cairo_restore brings back an
    // earlier one.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeWith(cr, colour, width);
}

// A figure lying down or falling: the drawing turned about the feet.
void fallen(cairo_t* cr, const Pose& pose, double length) {
    const double angle = pose.index == 0 ? -M_PI / 4 : -M_PI / 2;
    cairo_translate(cr, pose.index == 0 ? -length * 0.15 : -length * 0.45, 0);
    cairo_rotate(cr, angle);
}

// ---- players ----

struct PlayerLook {
    Colour tunic, trim, hair, trousers;
    int weapon; // 1 sword, 2 spear, 3 fan, 4 staff
};

// Any job outside 1 to 4 gets the grey look with weapon 0, which draws nothing.
PlayerLook playerLook(int job) {
    switch (job) {
    case 1:
        return {rgb(0x2e6ab0), rgb(0xe0b050), rgb(0x3a2414), rgb(0x2a2a38), 1};
    case 2:
        return {rgb(0xb03a2e), rgb(0xf0d080), rgb(0x1a1a1a), rgb(0x3a2a20), 2};
    case 3:
        return {rgb(0x8a3ab8), rgb(0xf0e0ff), rgb(0xd8d0c8), rgb(0x302840), 3};
    case 4:
        return {rgb(0x2e9a5a), rgb(0xf0f0a0), rgb(0xa05a20), rgb(0x24302a), 4};
    default:
        return {rgb(0x8a8f98), rgb(0xc8c8c8), rgb(0x505050), rgb(0x40444c), 0};
    }
}

// The hand at (hx, hy) becomes the origin, with the weapon pointing up along -y before it is
// turned. A positive angle turns it clockwise on the page. Kind 0 leaves before the save, so saves
// and restores stay paired.
void weapon(cairo_t* cr, int kind, double hx, double hy, double angle) {
    if (kind == 0)
        return;
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, angle);
    switch (kind) {
    case 1: // sword: the blade points along -y
        cairo_move_to(cr, -2.5, 0);
        cairo_line_to(cr, -2.5, -40);
        cairo_line_to(cr, 0, -46);
        cairo_line_to(cr, 2.5, -40);
        cairo_line_to(cr, 2.5, 0);
        cairo_close_path(cr);
        fillWith(cr, rgb(0xe8eef8));
        line(cr, -7, 0, 7, 0, rgb(0xe0b050), 3);
        line(cr, 0, 0, 0, 8, rgb(0x5a3418), 3);
        break;
    case 2: // spear
        line(cr, 0, 18, 0, -50, rgb(0x8a5a30), 3);
        cairo_move_to(cr, -4, -48);
        cairo_line_to(cr, 0, -62);
        cairo_line_to(cr, 4, -48);
        cairo_close_path(cr);
        fillWith(cr, rgb(0xd8e0ec));
        break;
    case 3: // fan
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, 22, -M_PI * 0.8, -M_PI * 0.2);
        cairo_close_path(cr);
        setColour(cr, rgb(0xf8f0e0));
        // Keeps the path so that the outline can be stroked along the same edge.
        cairo_fill_preserve(cr);
        strokeWith(cr, rgb(0xa03a6a), 1.5);
        break;
    default: // staff with an orb
        line(cr, 0, 20, 0, -44, rgb(0x6a4020), 3.5);
        cairo_arc(cr, 0, -48, 6, 0, 2 * M_PI);
        fillWith(cr, rgb(0x60e0f0));
        break;
    }
    cairo_restore(cr);
}

// Works from the hips up: the state sets lift, bob and swings, these place hips, shoulders and
// head, and the parts are then painted back to front. In a plain standing frame 0 the hips are at
// -44, the shoulders at -78 and the head at -94.
void drawPlayer(cairo_t* cr, const PlayerLook& look, const Pose& pose) {
    const Facing facing = facingOf(pose.state == kDeath ? 4 : pose.key);
    const double t = pose.phase();
    // Painted before any transform, so the shadow stays flat on the ground while the body falls.
    // It widens once the figure lies down.
    if (!pose.riding)
        shadow(cr, pose.state == kDeath && pose.index > 0 ? 40 : 22);
    cairo_save(cr);
    if (pose.state == kDeath)
        fallen(cr, pose, 100);
    // Moves the figure up by 6, from -44 to -50, so that the standing hip height lands on the
    // saddle.
    if (pose.riding)
        cairo_translate(cr, 0, kSaddleY - kHipY);

    double lift = 0, legSwing = 0, armSwing = 0, bob = 0;
    if (pose.riding) {
        // The mount's gait rocks the rider.
        bob = pose.state == kWalk ? -std::fabs(std::sin(t * 2 * M_PI)) * 2 : pose.index * 1.0;
    } else if (pose.state == kWalk) {
        // One full stride per run. At frame 2 of 8 the phase is 0.25, so legSwing is 9, armSwing
        // -7.2 and bob -2. The absolute value in bob makes the body rise twice per stride, once
        // for either leg.
        legSwing = std::sin(t * 2 * M_PI) * 9;
        armSwing = -legSwing * 0.8;
        bob = -std::fabs(std::sin(t * 2 * M_PI)) * 2;
    } else if (pose.state == kStand) {
        bob = pose.index * 1.0;
    } else if (pose.state == kJump) {
        lift = -16;
    }
    const bool sitting = pose.state == kSit;
    const double hipY = (sitting ? -26 : kHipY) + lift + bob;
    const double shoulderY = hipY - 34;
    const double headY = shoulderY - 16;
    // The half width narrows from 15 seen from the front to 9 in profile.
    const double bodyHalf = 15 - 6 * facing.side;
    const double face = facing.side * (facing.back ? -1 : 1);

    // Legs.
    for (int leg = 0; leg < 2; ++leg) {
        const double sign = leg == 0 ? -1 : 1;
        const double hx = sign * (6 - 4 * facing.side) + face * 1;
        double fx = hx + sign * legSwing * facing.side + (1 - facing.side) * 0;
        double fy = lift;
        // Seen nearly from the front or back, a stride cannot show as sideways movement, so the
        // forward foot is lifted instead, by up to 5.4.
        if (facing.side < 0.5)
            fy -= std::max(0.0, sign * legSwing) * 0.6;
        // This and the two cases below replace the walking foot position, so they must come after
        // it.
        if (sitting) {
            fx = hx + 18 * (facing.side > 0.3 ? 1 : sign * 0.4);
            fy = -6;
        }
        if (pose.state == kJump) {
            fx = hx + 6 * sign;
            fy = lift - 10;
        }
        if (pose.riding) {
            // Astride: seen from the front or back the legs part round the mount's body; in profile
            // the near leg hangs down its flank, bent forward.
            fx = hx + sign * 14 * (1 - facing.side) + 8 * facing.side;
            // Measured from the hips, so the feet move with the rider's bob.
            fy = hipY + 34;
        }
        line(cr, hx, hipY, fx, fy - 4, look.trousers, 8);
        line(cr, fx, fy - 4, fx + 4 * facing.side, fy - 2, rgb(0x2a1a10), 7);
    }

    // The weapon behind a figure that faces away is drawn first.
    double armAngle = armSwing * 0.04;
    double weaponAngle = -0.3;
    if (pose.state == kAttack) {
        // Wind up, swing through, then the follow-through frames settle.
        const double swing = pose.index < 6 ? pose.index / 5.0 : 1 - (pose.index - 5) * 0.35;
        armAngle = -2.2 + swing * 3.2;
        weaponAngle = armAngle;
    }
    // An arm angle of 0 hangs straight down from the shoulder, and a positive angle carries the
    // hand to the right.
    const double handX = std::sin(armAngle) * 26 + bodyHalf * 0.9;
    const double handY = shoulderY + std::cos(armAngle) * 24;
    if (facing.back)
        weapon(cr, look.weapon, handX, handY, weaponAngle);

    // Body.
    roundedRect(cr, -bodyHalf, shoulderY - 2, bodyHalf * 2, hipY - shoulderY + 8, 6);
    cairo_pattern_t* cloth = cairo_pattern_create_linear(-bodyHalf, 0, bodyHalf, 0);
    const Colour light = shade(look.tunic, 1.3), dark = shade(look.tunic, 0.75);
    cairo_pattern_add_color_stop_rgb(cloth, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(cloth, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, cloth);
    cairo_fill(cr);
    // cairo_set_source keeps its own reference to the pattern, so the one created here can be
    // given up as soon as the fill is done.
    cairo_pattern_destroy(cloth);
    line(cr, -bodyHalf, hipY - 6, bodyHalf, hipY - 6, look.trim, 3);
    if (!facing.back)
        line(cr, face * 4, shoulderY, face * 4, hipY - 8, look.trim, 2);

    // Arms: the far arm swings opposite the near one.
    line(cr, -bodyHalf * 0.8, shoulderY + 2, -bodyHalf * 0.9 - std::sin(armSwing * 0.04) * 20, shoulderY + 22,
         shade(look.tunic, 0.85), 6);
    line(cr, bodyHalf * 0.8, shoulderY + 2, handX, handY, look.tunic, 6);
    cairo_arc(cr, handX, handY, 3.5, 0, 2 * M_PI);
    fillWith(cr, rgb(0xf2c8a0));

    // Head.
    cairo_arc(cr, face * 2, headY, 12, 0, 2 * M_PI);
    fillWith(cr, rgb(0xf2c8a0));
    if (facing.back) {
        // Slightly larger than the head below it, so no rim of skin shows round the hair.
        cairo_arc(cr, face * 2, headY, 12.5, 0, 2 * M_PI);
        fillWith(cr, look.hair);
    } else {
        // Angles from pi to 2 pi cover the upper half, as y grows downwards. The hair is shifted
        // against the way the face points, which leaves more of the face open on that side.
        cairo_arc(cr, face * 2 - face * 3, headY - 2, 13, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillWith(cr, look.hair);
        const double eyes = face * 5;
        // Profile has one eye at a fixed place; the other views have two, drawn closer together as
        // the figure turns.
        if (facing.side < 0.9) {
            for (double side : {-1.0, 1.0}) {
                cairo_arc(cr, eyes + side * 4.5 * (1 - facing.side * 0.5), headY + 2, 1.8, 0, 2 * M_PI);
                fillWith(cr, rgb(0x20242c));
            }
        } else {
            cairo_arc(cr, 7, headY + 2, 1.8, 0, 2 * M_PI);
            fillWith(cr, rgb(0x20242c));
        }
    }
    if (!facing.back)
        weapon(cr, look.weapon, handX, handY, weaponAngle);

    // The swing's trail.
    if (pose.state == kAttack && pose.index >= 2 && pose.index <= 5) {
        cairo_arc(cr, bodyHalf * 0.6, shoulderY + 4, 46, -M_PI * 0.75 + (pose.index - 2) * 0.25,
                  -M_PI * 0.1 + (pose.index - 2) * 0.3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeWith(cr, Colour{1, 1, 0.9, 0.75}, 5);
    }
    // Also undoes the turn from fallen and the shift onto the saddle.
    cairo_restore(cr);
}

// ---- monsters ----

void monsterTint(cairo_t* cr, const Pose& pose) {
    // A hurt figure flashes red over what was drawn.
    if (pose.state == kHurt && pose.index % 2 == 0) {
        // ATOP colours only where something is already drawn and keeps its alpha. It must
        // therefore run while the figure's group is open; after paintGroup it would reach the
        // shadow too. The operator is set back because the drawing that follows expects OVER.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        setColour(cr, Colour{1, 1, 1, 0.55});
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
}

// Paints a figure drawn in a group over the box it may reach, so that the
// frame is trimmed to that box rather than the whole canvas.
void paintGroup(cairo_t* cr) {
    // Must pair with a cairo_push_group. Popping also brings back the state saved at the push, so
    // a shift or turn made inside the group does not move the rectangle below, which spans -90 to
    // 90 across and -150 to 20 down. Parts of a figure beyond it are cut off.
    cairo_pop_group_to_source(cr);
    cairo_rectangle(cr, -90, -150, 180, 170);
    cairo_fill(cr);
}

// Both eyes slide towards the facing side and draw together as the figure turns, and in profile
// the left one is dropped. With spread 9 and cx 0 the front view has them at -9 and 9, while
// profile keeps one at 7.2 + 3.6 = 10.8. A figure facing away gets none.
void eyes(cairo_t* cr, const Facing& facing, double cx, double y, double spread, double size,
          const Colour& iris) {
    if (facing.back)
        return;
    const double shift = facing.side * spread * 0.8;
    for (double side : {-1.0, 1.0}) {
        if (facing.side > 0.9 && side < 0)
            continue;
        const double x = cx + shift + side * spread * (1 - facing.side * 0.6);
        cairo_arc(cr, x, y, size, 0, 2 * M_PI);
        fillWith(cr, rgb(0xffffff));
        cairo_arc(cr, x + facing.side * size * 0.4, y, size * 0.55, 0, 2 * M_PI);
        fillWith(cr, iris);
    }
}

// A positive squash makes the body wider and lower, a negative one narrower and taller. Walk frame
// 0 has squash 0.15, so rx is 34.5 and ry 20.4; attack frame 4 has -0.2, so rx is 24 and ry 28.8.
void drawSlime(cairo_t* cr, const Pose& pose) {
    const Facing facing = facingOf(pose.state == kDeath ? 4 : pose.key);
    const double t = pose.phase();
    double squash = 0, hop = 0, reach = 0;
    if (pose.state == kWalk) {
        squash = std::cos(t * 2 * M_PI) * 0.15;
        hop = -std::max(0.0, std::sin(t * 2 * M_PI)) * 12;
    } else if (pose.state == kStand) {
        squash = pose.index * 0.06;
    } else if (pose.state == kAttack) {
        reach = std::sin(t * M_PI) * 18;
        squash = -std::sin(t * M_PI) * 0.2;
    } else if (pose.state == kHurt) {
        squash = 0.25 - pose.index * 0.06;
    }
    shadow(cr, 30);
    if (pose.state == kDeath) {
        // A puddle that spreads as it sinks: 34 x 10, then 42 x 6. The height must stay above
        // zero, so this holds for indices below 3; the death run has two frames. The return comes
        // before the group is opened, so none is left unpaired.
        ellipse(cr, 0, -6, 34 + pose.index * 8, 10 - pose.index * 4);
        fillWith(cr, rgb(0x3a9a30, 0.9));
        return;
    }
    const double rx = 30 * (1 + squash), ry = 24 * (1 - squash);
    // The centre sits one ry above the ground, which keeps the base at 0 however the body is
    // squashed. Hop then lifts it, and reach shows sideways only as far as the slime is turned.
    const double cx = reach * facing.side, cy = -ry + hop;
    cairo_push_group(cr);
    cairo_move_to(cr, cx - rx, cy + ry);
    cairo_curve_to(cr, cx - rx * 1.1, cy - ry * 0.4, cx - rx * 0.4, cy - ry * 1.3, cx, cy - ry * 1.25);
    cairo_curve_to(cr, cx + rx * 0.4, cy - ry * 1.3, cx + rx * 1.1, cy - ry * 0.4, cx + rx, cy + ry);
    cairo_close_path(cr);
    cairo_pattern_t* body = cairo_pattern_create_radial(cx - rx * 0.3, cy - ry * 0.6, 2, cx, cy, rx * 1.2);
    cairo_pattern_add_color_stop_rgb(body, 0, 0.7, 1, 0.55);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.12, 0.55, 0.15);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    strokeWith(cr, rgb(0x1a5a14), 2);
    ellipse(cr, cx - rx * 0.35, cy - ry * 0.7, rx * 0.2, ry * 0.14);
    fillWith(cr, Colour{1, 1, 1, 0.6});
    eyes(cr, facing, cx, cy - ry * 0.15, 9, 5, rgb(0x1a1a1a));
    if (pose.state == kAttack && !facing.back) {
        // The mouth opens with the lunge, its half height growing from 5 to 8.6 at the middle of
        // the attack.
        ellipse(cr, cx + facing.side * 8, cy + ry * 0.4, 8, 5 + reach * 0.2);
        fillWith(cr, rgb(0x601a1a));
    }
    monsterTint(cr, pose);
    paintGroup(cr);
}

// The feet are painted before the bob and lean are applied, so they stay on the ground while stem
// and cap move above them. The order stem, eyes, cap lets the cap overlap what is under its rim.
void drawMushroom(cairo_t* cr, const Pose& pose) {
    const Facing facing = facingOf(pose.state == kDeath ? 4 : pose.key);
    const double t = pose.phase();
    shadow(cr, 26);
    cairo_save(cr);
    if (pose.state == kDeath)
        fallen(cr, pose, 70);
    double step = 0, lean = 0, bob = 0;
    if (pose.state == kWalk) {
        step = std::sin(t * 2 * M_PI) * 7;
        bob = -std::fabs(std::sin(t * 2 * M_PI)) * 3;
    } else if (pose.state == kAttack) {
        lean = std::sin(t * M_PI) * 0.5;
    } else if (pose.state == kHurt) {
        lean = -0.25;
    } else if (pose.state == kStand) {
        bob = pose.index;
    }
    // Opened after fallen has turned the context, so paintGroup's box turns with the body. The
    // cairo_restore at the end must follow paintGroup for the same reason.
    cairo_push_group(cr);
    // Feet.
    for (double side : {-1.0, 1.0}) {
        ellipse(cr, side * 9 + side * step * (1 - facing.side) + step * facing.side * side, -4, 8, 5);
        fillWith(cr, rgb(0x6a4a2a));
    }
    cairo_translate(cr, 0, bob);
    // The lean is a turn in the picture plane, so views from the front or back take 0.3 of it: the
    // attack's peak of 0.5 radians becomes 0.15.
    cairo_rotate(cr, lean * (facing.side > 0.3 ? 1 : 0.3));
    // Stem.
    roundedRect(cr, -15, -46, 30, 42, 12);
    fillWith(cr, rgb(0xf2e6c8));
    eyes(cr, facing, 0, -28, 6, 4, rgb(0x2a1a10));
    // Cap.
    cairo_move_to(cr, -36, -44);
    cairo_curve_to(cr, -36, -86, 36, -86, 36, -44);
    cairo_curve_to(cr, 20, -38, -20, -38, -36, -44);
    cairo_close_path(cr);
    cairo_pattern_t* cap = cairo_pattern_create_linear(0, -80, 0, -40);
    cairo_pattern_add_color_stop_rgb(cap, 0, 0.95, 0.3, 0.25);
    cairo_pattern_add_color_stop_rgb(cap, 1, 0.65, 0.1, 0.08);
    cairo_set_source(cr, cap);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(cap);
    strokeWith(cr, rgb(0x5a0a08), 2);
    const double dots[][3] = {{-18, -58, 5}, {4, -70, 6}, {20, -54, 4.5}, {-4, -52, 3.5}};
    for (const auto& dot : dots) {
        cairo_arc(cr, dot[0] + facing.side * 4, dot[1], dot[2], 0, 2 * M_PI);
        fillWith(cr, rgb(0xfff8f0));
    }
    monsterTint(cr, pose);
    paintGroup(cr);
    cairo_restore(cr);
}

// The bat hangs in the air by translating the group, while the shadow is painted first and stays
// on the ground. Its death is drawn straight onto the frame, without a group, and returns early.
void drawBat(cairo_t* cr, const Pose& pose) {
    const Facing facing = facingOf(pose.state == kDeath ? 4 : pose.key);
    const double t = pose.phase();
    if (pose.state == kDeath) {
        shadow(cr, 28);
        ellipse(cr, 0, -8, 14, 9);
        fillWith(cr, rgb(0x4a2a6a));
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, side * 8, -10);
            cairo_line_to(cr, side * (34 - pose.index * 4), -4 - pose.index * 2);
            cairo_line_to(cr, side * 14, -2);
            cairo_close_path(cr);
            fillWith(cr, rgb(0x3a1a52));
        }
        return;
    }
    const double speed = pose.state == kStand ? 1 : 2;
    const double flap = std::sin(t * 2 * M_PI * speed);
    // The body sinks as the wings rise, since a positive flap adds to y here and lifts the wing
    // tips below. An attack dives up to 22 units at mid run, from -58 to -36.
    const double height = -58 + flap * 5 + (pose.state == kAttack ? std::sin(t * M_PI) * 22 : 0);
    const double forward = pose.state == kAttack ? std::sin(t * M_PI) * 16 * facing.side : 0;
    shadow(cr, 20);
    cairo_push_group(cr);
    cairo_translate(cr, forward, height);
    // Wings are foreshortened when the bat turns: 40 long from the front, 26 in profile.
    const double span = 40 * (1 - facing.side * 0.35);
    for (double side : {-1.0, 1.0}) {
        const double tipY = -18 * flap;
        cairo_move_to(cr, side * 8, -6);
        cairo_curve_to(cr, side * span * 0.5, -14 + tipY, side * span * 0.9, -10 + tipY, side * span, tipY);
        cairo_line_to(cr, side * span * 0.8, 8 + tipY * 0.4);
        cairo_line_to(cr, side * span * 0.55, 4 + tipY * 0.5);
        cairo_line_to(cr, side * span * 0.35, 10 + tipY * 0.3);
        cairo_line_to(cr, side * 8, 6);
        cairo_close_path(cr);
        // In turned views the left wing counts as the far one and gets the darker colour. Seen
        // from the front or back the product is zero, so both wings are the lighter one.
        setColour(cr, side * facing.side < 0 ? rgb(0x2e1444) : rgb(0x4a2470));
        cairo_fill_preserve(cr);
        strokeWith(cr, rgb(0x1a0a2a), 1.5);
    }
    ellipse(cr, 0, 0, 14, 16);
    fillWith(cr, rgb(0x5a3480));
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, side * 4, -12);
        cairo_line_to(cr, side * 10, -24);
        cairo_line_to(cr, side * 12, -10);
        fillWith(cr, rgb(0x5a3480));
    }
    eyes(cr, facing, 0, -3, 5, 3.5, rgb(0xe02020));
    if (!facing.back) {
        line(cr, facing.side * 4 - 3, 7, facing.side * 4 - 2, 11, rgb(0xffffff), 2);
        line(cr, facing.side * 4 + 3, 7, facing.side * 4 + 2, 11, rgb(0xffffff), 2);
    }
    monsterTint(cr, pose);
    paintGroup(cr);
}

// ---- the NPC ----

void drawWarden(cairo_t* cr, const Pose& pose) {
    const double breathe = pose.index * 1.5;
    shadow(cr, 24);
    // Robe.
    cairo_move_to(cr, -22, 0);
    cairo_line_to(cr, -14, -76 + breathe);
    cairo_line_to(cr, 14, -76 + breathe);
    cairo_line_to(cr, 22, 0);
    cairo_close_path(cr);
    cairo_pattern_t* robe = cairo_pattern_create_linear(-22, 0, 22, 0);
    cairo_pattern_add_color_stop_rgb(robe, 0, 0.55, 0.42, 0.22);
    cairo_pattern_add_color_stop_rgb(robe, 1, 0.32, 0.22, 0.1);
    cairo_set_source(cr, robe);
    cairo_fill(cr);
    cairo_pattern_destroy(robe);
    line(cr, -16, -30, 16, -30, rgb(0xe0b050), 3);
    // Staff.
    line(cr, 24, 2, 24, -104, rgb(0x6a4020), 4);
    cairo_arc(cr, 24, -108, 6, 0, 2 * M_PI);
    fillWith(cr, rgb(0x80f070));
    line(cr, 12, -62 + breathe, 24, -66, rgb(0x6a5232), 6);
    // Head with a white beard and a hood.
    cairo_arc(cr, 0, -88 + breathe, 12, 0, 2 * M_PI);
    fillWith(cr, rgb(0xf0c8a0));
    cairo_move_to(cr, -10, -86 + breathe);
    cairo_curve_to(cr, -10, -60 + breathe, 10, -60 + breathe, 10, -86 + breathe);
    fillWith(cr, rgb(0xf4f4f0));
    cairo_arc(cr, 0, -90 + breathe, 14, M_PI, 2 * M_PI);
    fillWith(cr, rgb(0x4a3418));
    // The eyes come last because the hood's lower edge would otherwise cover their tops.
    for (double side : {-1.0, 1.0}) {
        cairo_arc(cr, side * 4.5, -89 + breathe, 1.8, 0, 2 * M_PI);
        fillWith(cr, rgb(0x20242c));
    }
}

// ---- mounts ----

struct MountLook {
    Colour coat, mane, hoof;
    bool wolf;
};

// Returns false for an unknown name and then leaves look unchanged.
bool mountLook(const std::string& name, MountLook& look) {
    if (name == "horse")
        look = {rgb(0x9a5a2a), rgb(0x3a2010), rgb(0x2a1a10), false};
    else if (name == "wolf")
        look = {rgb(0x8a9098), rgb(0x4a4e56), rgb(0x30343a), true};
    else
        return false;
    return true;
}

// A four-legged mount standing or trotting, its back at kSaddleY. Seen in
// profile it is long, from the front or back short, with the head towards the
// way it faces: in front of the body when it comes towards the viewer, behind
// when it goes away.
void drawMount(cairo_t* cr, const MountLook& look, const Pose& pose) {
    const Facing facing = facingOf(pose.key);
    const double t = pose.phase();
    const double side = facing.side;
    const double swing = pose.state == kWalk ? std::sin(t * 2 * M_PI) * 9 : 0;
    // The walking bob has the same formula as the rider's in drawPlayer, so a rider frame and a
    // mount frame with the same index rise together. Changing one means changing the other.
    const double bob = pose.state == kWalk ? -std::fabs(std::sin(t * 2 * M_PI)) * 2 : pose.index * 0.8;
    shadow(cr, 22 + 26 * side);
    cairo_push_group(cr);
    cairo_translate(cr, 0, bob);
    // The half length goes from 17 end on to 46 in profile, which puts the head at x 58 there,
    // clear of the body.
    const double rx = 17 + 29 * side, ry = 16;
    const double bodyY = kSaddleY + ry - 2;
    // The head: in profile well ahead of the body, end on over it.
    const double headX = side * (rx + 12);
    const double headY = kSaddleY - 24 + (1 - side) * (facing.back ? -8 : 10);
    const Colour far = shade(look.coat, 0.7);
    // A step moves the foot sideways in profile and lifts it in the end-on views. Depth raises the
    // standing foot, so the far legs appear to stand further back on the ground.
    auto leg = [&](double x, double depth, double phaseSign, bool near) {
        const double step = phaseSign * swing;
        const double footX = x + step * side;
        const double footY = -std::max(0.0, step) * 0.5 * (1 - side) - depth;
        line(cr, x, bodyY, footX, footY - 4, near ? look.coat : far, look.wolf ? 6 : 7);
        line(cr, footX, footY - 4, footX + 2 * side, footY, look.hoof, 7);
    };
    auto head = [&]() {
        // The neck, then the head and its ears.
        line(cr, side * rx * 0.7, bodyY - 6, headX, headY + 6, look.coat, 14);
        ellipse(cr, headX + side * 7, headY, 9 + 5 * side, 8);
        fillWith(cr, look.coat);
        const double earLength = look.wolf ? 12 : 8;
        for (double ear : {-1.0, 1.0}) {
            const double ex = headX + ear * 5 * (1 - side) - side * 2;
            cairo_move_to(cr, ex - 3, headY - 5);
            cairo_line_to(cr, ex + side * 2, headY - 5 - earLength);
            cairo_line_to(cr, ex + 3, headY - 5);
            cairo_close_path(cr);
            fillWith(cr, look.wolf ? look.mane : look.coat);
        }
        if (!facing.back)
            eyes(cr, facing, headX + side * 6, headY - 1, 4, 2, rgb(0x1a1a1a));
    };
    auto mane = [&]() {
        line(cr, side * rx * 0.55, bodyY - ry + 2, headX - side * 2, headY - 4, look.mane, 5);
    };
    auto tail = [&]() {
        const double tx = -side * rx * 0.95;
        cairo_move_to(cr, tx, bodyY - ry * 0.6);
        cairo_curve_to(cr, tx - side * 16, bodyY - 6, tx - side * 12, bodyY + 14, tx - side * 18, bodyY + 26);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        strokeWith(cr, look.mane, look.wolf ? 9 : 6);
    };

    // Back to front: the far legs; what the body hides (the head of a mount going away, else the
    // tail); the body; the near legs; what stands before the body.
    const double spread = 5 * (1 - side) + 2;
    for (double end : {1.0, -1.0})
        leg(end * side * (rx - 10) + spread, 4 * (1 - side) + 2, end, false);
    if (facing.back) {
        mane();
        head();
    } else {
        tail();
    }
    ellipse(cr, 0, bodyY, rx, ry);
    cairo_pattern_t* coat = cairo_pattern_create_linear(0, bodyY - ry, 0, bodyY + ry);
    const Colour light = shade(look.coat, 1.2), dark = shade(look.coat, 0.8);
    cairo_pattern_add_color_stop_rgb(coat, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(coat, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, coat);
    cairo_fill(cr);
    cairo_pattern_destroy(coat);
    // A saddle cloth where the rider sits.
    roundedRect(cr, -8 - 6 * side, kSaddleY - 2, 16 + 12 * side, 10, 3);
    fillWith(cr, rgb(0xb03a2e));
    for (double end : {1.0, -1.0})
        leg(end * side * (rx - 10) - spread, 0, -end, true);
    if (facing.back) {
        tail();
    } else {
        mane();
        head();
    }
    paintGroup(cr);
}

// ---- frame lists ----

using Draw = void (*)(cairo_t*, const Pose&);

// Returns null for an unknown look, which callers test before they build or draw anything.
Draw monsterLook(const std::string& look) {
    if (look == "slime")
        return drawSlime;
    if (look == "mushroom")
        return drawMushroom;
    if (look == "bat")
        return drawBat;
    if (look == "warden")
        return drawWarden;
    return nullptr;
}

// The drawing runs later, when the frame's draw is called, so what it needs must be captured by
// value; references to the caller's loop variables would be dangling by then. The shift to the
// feet is left on the context afterwards.
Frame frameOf(const std::string& name, std::function<void(cairo_t*)> draw) {
    Frame frame;
    frame.name = name;
    frame.width = kCanvas;
    frame.height = kCanvas;
    frame.trim = true;
    frame.draw = [draw](cairo_t* cr) {
        cairo_translate(cr, kFeetX, kFeetY);
        draw(cr);
    };
    return frame;
}

// word is what the caller may ask for, while pose, state and keys go into the frame names. Only
// the first keyCount entries of keys are used; the rest are zero, which is itself a valid key.
struct PlayerRun {
    const char* word;
    int state;
    int pose;
    int keys[5];
    int keyCount;
    int frames;
};
// "sit" appears twice, so asking for it gives both runs: pose 0 in five facings and pose 2 in key
// 4 alone. With no states named, the whole table gives 103 frames.
const PlayerRun kPlayerRuns[] = {
    {"stand", kStand, 0, {0, 1, 2, 3, 4}, 5, 2},
    {"walk", kWalk, 0, {0, 1, 2, 3, 4}, 5, 8},
    {"attack", kAttack, 0, {0, 1, 2, 3, 4}, 5, 8},
    {"sit", kSit, 0, {0, 1, 2, 3, 4}, 5, 1},
    {"sit", kSit, 2, {4}, 1, 1},
    {"jump", kJump, 0, {0, 1, 2, 3, 4}, 5, 1},
    {"death", kDeath, 0, {kDeathKey}, 1, 2},
};

// A rider's and a mount's runs: what the client's mount figures play.
struct RidingRun {
    int state;
    int frames;
};
// Over five keys these runs give 50 frames, for a rider and for a mount alike, so the two sets
// match frame by frame.
const RidingRun kRidingRuns[] = {{kStand, 2}, {kWalk, 8}};

struct MonsterRun {
    int state;
    int directions[3];
    int directionCount;
    int frames;
};
// The three directions are facing keys: turned away, turned towards the viewer, and front. Death
// uses one key, and the full table makes 68 frames per monster.
const MonsterRun kMonsterRuns[] = {
    {kHurt, {1, 3, 4}, 3, 4},   {kStand, {1, 3, 4}, 3, 2},   {kWalk, {1, 3, 4}, 3, 8},
    {kAttack, {1, 3, 4}, 3, 8}, {kDeath, {kDeathKey}, 1, 2},
};

// Passes seven numbers whatever the pattern needs; printf ignores the surplus, so callers fill up
// with zeros. A pattern may hold at most seven integer conversions, and a name longer than 127
// characters is cut.
std::string named(const char* pattern, int a, int b, int c, int d, int e, int f, int g) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, a, b, c, d, e, f, g);
    return name;
}

// Fails on a missing word, on text after the number such as "12x", and on a negative value. The
// value may already have been changed when it returns false.
bool number(const std::vector<std::string>& words, std::size_t index, int& value) {
    if (index >= words.size())
        return false;
    char* end = nullptr;
    value = static_cast<int>(std::strtol(words[index].c_str(), &end, 10));
    return end && *end == '\0' && value >= 0;
}

} // namespace

// Checks all the words of a kind before adding its first frame, so on false the list is as it was
// and error holds the message. Frames are appended, which lets several calls fill one list.
bool figureFrames(const std::vector<std::string>& words, std::vector<Frame>& frames, std::string& error) {
    const std::string kind = words.empty() ? "" : words[0];
    int id = 0;
    if (kind == "player") {
        int job = 0, body = 0;
        if (!number(words, 1, job) || !number(words, 2, id) || !number(words, 3, body)) {
            error = "expected figure player <job> <figure> <body> [state...]";
            return false;
        }
        // Stepping past four words is valid because reading word 3 above has succeeded. An empty
        // list means all states.
        const std::vector<std::string> wanted(words.begin() + 4, words.end());
        for (const std::string& state : wanted)
            if (std::none_of(std::begin(kPlayerRuns), std::end(kPlayerRuns),
                             [&](const PlayerRun& run) { return state == run.word; })) {
                error = "unknown player state '" + state + "'";
                return false;
            }
        const PlayerLook look = playerLook(job);
        // Frames come in table order, not in the order the states were given, and a state named
        // twice is still made once.
        for (const PlayerRun& run : kPlayerRuns) {
            if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), run.word) == wanted.end())
                continue;
            for (int k = 0; k < run.keyCount; ++k)
                for (int index = 0; index < run.frames; ++index) {
                    const Pose pose{run.state, run.keys[k], index, run.frames};
                    // For figure 5, job 1, body 2, walking with key 3 at index 6 the name is
                    // 5-01_1_02_00_00_5_3_6.png.
                    frames.push_back(frameOf(named("%d-01_%d_%02d_00_%02d_%d_%d_%d.png", id, job, body,
                                                   run.pose, run.state, run.keys[k], index),
                                             [look, pose](cairo_t* cr) { drawPlayer(cr, look, pose); }));
                }
        }
        return true;
    }
    if (kind == "rider") {
        int job = 0, body = 0;
        if (words.size() != 4 || !number(words, 1, job) || !number(words, 2, id) || !number(words, 3, body)) {
            error = "expected figure rider <job> <figure> <body>";
            return false;
        }
        const PlayerLook look = playerLook(job);
        for (const RidingRun& run : kRidingRuns)
            for (int key = 0; key < 5; ++key)
                for (int index = 0; index < run.frames; ++index) {
                    const Pose pose{run.state, key, index, run.frames, true};
                    // The name follows the player's pattern with a fixed 01 in the place of the
                    // pose, so rider frames do not collide with the player runs, whose poses are 0
                    // and 2.
                    frames.push_back(frameOf(
                        named("%d-01_%d_%02d_00_01_%d_%d_%d.png", id, job, body, run.state, key, index, 0),
                        [look, pose](cairo_t* cr) { drawPlayer(cr, look, pose); }));
                }
        return true;
    }
    if (kind == "mount") {
        MountLook look;
        if (words.size() != 3 || !number(words, 1, id) || !mountLook(words[2], look)) {
            error = "expected figure mount <avatar> <look: horse wolf>";
            return false;
        }
        for (const RidingRun& run : kRidingRuns)
            for (int key = 0; key < 5; ++key)
                for (int index = 0; index < run.frames; ++index) {
                    const Pose pose{run.state, key, index, run.frames};
                    frames.push_back(
                        frameOf(named("%d-04_0_00_00_00_%d_%d_%d.png", id, run.state, key, index, 0, 0, 0),
                                [look, pose](cairo_t* cr) { drawMount(cr, look, pose); }));
                }
        return true;
    }
    if (kind == "still") {
        int job = 0;
        if (words.size() != 3 || !number(words, 2, job)) {
            error = "expected figure still <frame name> <job>";
            return false;
        }
        const PlayerLook look = playerLook(job);
        // The name is taken as given, and the picture is the first standing frame seen from the
        // front.
        frames.push_back(frameOf(words[1], [look](cairo_t* cr) {
            drawPlayer(cr, look, Pose{kStand, 4, 0, 2});
        }));
        return true;
    }
    if (kind == "monster" || kind == "npc") {
        // The look is fetched before the word count is checked, so a missing word is replaced by
        // an empty one, which matches no look.
        const Draw draw = monsterLook(words.size() > 2 ? words[2] : "");
        if (!number(words, 1, id) || !draw || words.size() != 3) {
            error = "expected figure " + kind + " <id> <look: slime mushroom bat warden>";
            return false;
        }
        if (kind == "npc") {
            for (int index = 0; index < 2; ++index) {
                const Pose pose{kStand, 4, index, 2};
                // State 4 and key 4 are written out in the pattern, so they must be kept in step
                // with the pose above.
                frames.push_back(frameOf(named("%d-03_0_00_00_00_4_4_%d.png", id, index, 0, 0, 0, 0, 0),
                                         [draw, pose](cairo_t* cr) { draw(cr, pose); }));
            }
            return true;
        }
        for (const MonsterRun& run : kMonsterRuns)
            for (int d = 0; d < run.directionCount; ++d)
                for (int index = 0; index < run.frames; ++index) {
                    const Pose pose{run.state, run.directions[d], index, run.frames};
                    // Monster 12 walking in direction 3 at index 5 is named
                    // 12-02_0_00_00_00_5_3_5.png.
                    frames.push_back(frameOf(named("%d-02_0_00_00_00_%d_%d_%d.png", id, run.state,
                                                   run.directions[d], index, 0, 0, 0),
                                             [draw, pose](cairo_t* cr) { draw(cr, pose); }));
                }
        return true;
    }
    error = "expected figure player|rider|mount|monster|npc ...";
    return false;
}

// Takes the kind from word 1 and the look from word 2; for a player the look is the job number. It
// returns false before touching the context when the kind or look is unknown.
bool drawBust(cairo_t* cr, double w, double h, const std::vector<std::string>& words) {
    const std::string kind = words.size() > 1 ? words[1] : "";
    const std::string look = words.size() > 2 ? words[2] : "";
    const Draw draw = monsterLook(look);
    if (!(kind == "player" || ((kind == "monster" || kind == "npc") && draw)))
        return false;
    // The margin of 3 leaves room for the ring, which is 4 wide and so reaches 2 beyond r.
    const double r = std::min(w, h) / 2 - 3, cx = w / 2, cy = h / 2;
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_pattern_t* back = cairo_pattern_create_radial(cx, cy - r * 0.3, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(back, 0, 0.55, 0.65, 0.8);
    cairo_pattern_add_color_stop_rgb(back, 1, 0.16, 0.22, 0.34);
    cairo_set_source(cr, back);
    // Keeps the circle as the path, which cairo_clip then uses to hold the figure inside it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(back);
    cairo_clip(cr);
    // The upper body fills the circle: a player's or the warden's head and
    // shoulders, a monster whole.
    const bool whole = kind == "monster";
    const double scale = whole ? r / 50 : r / 38;
    // The feet go below the circle for a bust. A player's head at -94 is scaled by r / 38 to about
    // -2.47 r, which with the shift of 2.3 r puts it a little above the centre. A monster stands
    // inside the circle, with its feet 0.75 r below the centre.
    cairo_translate(cr, cx, whole ? cy + r * 0.75 : cy + r * 2.3);
    cairo_scale(cr, scale, scale);
    if (kind == "player") {
        // Without the weapon, which would cross the face this close.
        PlayerLook unarmed = playerLook(std::atoi(look.c_str()));
        unarmed.weapon = 0;
        drawPlayer(cr, unarmed, Pose{kStand, 4, 0, 2});
    } else
        draw(cr, Pose{kStand, 4, 0, 2});
    // Ends the clip before the ring is drawn, as the clip would cut off the ring's outer half.
    cairo_restore(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setColour(cr, rgb(0xe0b050));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    return true;
}

// Fits 130 figure units into the height, with the feet at 95 percent of it: a height of 260
// doubles the size. The index picks the standing frame, 0 or 1, and the weapon is kept.
void drawPlayerPortrait(cairo_t* cr, double w, double h, int job, int index) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.95);
    const double scale = h / 130;
    cairo_scale(cr, scale, scale);
    drawPlayer(cr, playerLook(job), Pose{kStand, 4, index, 2});
    cairo_restore(cr);
}

} // namespace art
