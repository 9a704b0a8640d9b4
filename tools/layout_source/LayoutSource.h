#pragma once
// A readable text source for layout files, compiled to the layout records the
// engine's writer turns into a file. One statement a line; blank lines and
// lines starting with '#' are skipped; texts are written in double quotes
// (\", \\ and \n, a line break, inside). A node's properties, keyframes and children stand on
// the lines below it, indented two spaces more than the node.
//
//   timeline <id> "<name>" <duration> [autoplay] [chain <id>]
//   callback <timeline id> <time> "<selector>" [root|owner]
//   node <class> [root|owner <member name>]
//     <kind> <name> <values>             a property of the node
//     extra <kind> <name> <values>       a custom property
//     key <timeline id> <time> <kind> <name> <values> [ease <easing id>]
//     node ...                           a child
// A member name that holds blanks is written in double quotes.
//
// Property kinds and their values (a trailing [type] is the stored position,
// size or scale type, 0 when left out):
//   position x y [type]    size w h [type]     point x y     pointLock x y
//   scaleLock x y [type]   degrees v           integer n     integerLabeled n
//   float v                floatVar v var      floatScale v [type]   floatXY x y
//   check true|false       flip x y (booleans) byte n        colour3 r g b
//   colour4FVar r g b a vr vg vb va            blendFunc src dst
//   spriteFrame "sheet" "frame"                animation "file" "name"
//   texture "path"   fntFile "path"   text "text"   fontTTF "font"   string "text"
//   file "path" (a nested layout; the node's class is CCBFile)
//   block "selector" root|owner|none           blockControl "selector" root|owner|none events
//
// Example:
//   timeline 0 "Default Timeline" 1 autoplay
//   node CCLayer
//     size contentSize 300 200
//     node CCLabelTTF owner m_pTitle
//       position position 10 20
//       text string "Hello"
//     node CCControlButton owner m_pCloseBtn
//       blockControl ccControl "onClickClose:" owner 32
//       key 0 0.5 position position 100 0
#include <string>
#include <vector>

#include "engine/layout/LayoutDocument.h"

namespace layoutsource {

// The document of a source; false with "line N: <reason>" in `error` for a
// malformed line, an unknown statement or property kind, or a bad value.
bool compile(const std::string& source, engine::LayoutDocument* document, std::string* error);

// Compiles and writes the layout file (folders made on the way).
bool compileToFile(const std::string& source, const std::string& path, std::string* error);

} // namespace layoutsource
