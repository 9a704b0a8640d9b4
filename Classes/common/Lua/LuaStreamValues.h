#pragma once
// The five field type codes scripts use to write and read message fields:
// 1 unsigned 8-bit, 2 signed 16-bit, 3 signed 32-bit, 4 double, 5 string.
struct lua_State;
class CNetIO;

namespace luabind {

// Writes the Lua value at `index` by its type code; another code writes
// nothing. A missing or non-numeric number counts as 0, a missing text as "".
void writeStreamValue(lua_State* L, CNetIO& stream, int typeCode, int index);
// Pushes the next field read by its type code; returns the number of values
// pushed (0 for another code, which reads nothing).
int readStreamValue(lua_State* L, CNetIO& stream, int typeCode);

} // namespace luabind
