#pragma once
// How a loaded layout reads on the screen, from its nodes' state alone
// (positions, anchors, content sizes, scales and the labels' laid-out
// lines): each fault is one line naming the node by its path from the root,
// its class and its text.
//
// The window is placed as the windows place themselves: centred in the
// frame when it is smaller, at the origin when it fills it. Faults:
//   - the window larger than the frame, or meeting the area it must leave
//     clear (the HUD's head panel) when it is smaller than the frame;
//   - a drawn node (picture, text, control) outside the window (a window
//     without a size has no box to hold to; a scroll view's content is its
//     own layout's; a scroll view's content longer than the frame holds
//     only to its own box);
//   - a button with no caption and only a plain button picture;
//   - a caption wider or taller than its button's picture, or wrapped;
//   - a caption on a button whose picture is an icon (not a plain button
//     face): an icon's caption goes beside it, as a text of its own;
//   - a text over a sibling button's icon or caption, or a text a button
//     holds over its own icon (a badge's count on its badge is the badge's);
//   - a text of fixed dimensions whose lines break a word or run past its
//     height;
//   - two shown sibling buttons that overlap;
//   - an input box without a font and a size for its text;
//   - a text standing one letter a line.
//
// A window as it stands on the screen is read as a person reads it too,
// over what it draws in the order it draws it:
//   - opened without its title: the layout has a title (a text or picture
//     centred at the top of the window) and none of them is shown;
//   - a text standing one letter a line;
//   - two texts that run into each other (drawn on each other, or side by
//     side on a line with less than half a line between two captions), or a
//     text under a picture drawn after it;
//   - a row to press (a control far wider than high) with nothing written
//     on it;
//   - a text written on a button with a face and no caption of its own (a
//     row's name on its row button) running off that face;
//   - a picture, text or control standing out of the panel it lies on (a
//     background picture);
//   - a panel that lets what lies under it show through (its picture is
//     see-through) over texts or controls of the window;
//   - a text about as bright as the panel it lies on (white on cream), which
//     reads as nothing;
//   - a number without a caption: no text or picture beside it on its
//     left, above it, or under it;
//   - a node of the HUD under its head or target panels, or cut by the
//     frame's edge (what the HUD slides wholly out of the frame is put
//     away).
#include <set>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace layoutcheck {

// An area of the screen that windows leave clear, in frame coordinates: a
// panel of the HUD (the owner) that stands over every window.
struct ClearArea {
    engine::Rect box;
    engine::Node* owner = nullptr;
    std::string name = "the head panel";
};

struct GeometryRules {
    engine::Size frame{1280, 720};
    // Empty: nothing to keep clear.
    std::vector<ClearArea> keepClear;
    // The classes of layouts seen as a scroll view's content: they may be
    // longer than the frame and are held to their own box.
    std::set<std::string> scrolledClasses;
};

// Adds the classes of the scroll views' contents in the tree.
void noteScrolledClasses(engine::Node* root, std::set<std::string>* classes);

std::vector<std::string> geometryFaults(engine::Node* root, const GeometryRules& rules);

// The same rules over a window as it stands on the screen now, filled at
// run time: its shown nodes only, where they are in the world (the window
// is not re-centred), and the rows of scroll views too, which lie partly
// outside their view by design: a clipped node is held to nothing, a node
// scrolled wholly out of its view is not drawn and not judged. A figure of
// the world is held by its feet, not by its frame canvas; a shown button or
// input box over an input box is named too.
std::vector<std::string> shownGeometryFaults(engine::Node* window, const GeometryRules& rules);

// What the scene draws after the window over the box the window draws: a
// window lies under nothing of the screen but its own nodes (its path names
// the node from the scene).
std::vector<std::string> coveringFaults(engine::Node* window, engine::Node* scene);

// The box on the screen of what the node and its shown descendants draw
// (in the coordinates of the node's parent chain up to the world).
engine::Rect drawnBoxInWorld(engine::Node* node);

} // namespace layoutcheck
