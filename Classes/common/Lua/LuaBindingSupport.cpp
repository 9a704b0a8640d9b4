/*
 * Installs Lua functions from Binding rows and checks their arguments when scripts call them. Each
 * bound function is the same C closure, callBinding, told apart by two upvalues, the row and the
 * class name. On a call, argumentsMatch tests the row's positions, and only a full match runs the
 * native function.
 */
#include "common/Lua/LuaBindingSupport.h"

#include "engine/script/LuaTypes.h"

namespace luabind {
namespace {

bool argumentMatches(lua_State* L, const Arg& arg, int index, const char* type, tolua_Error* err) {
    if (arg.orNil && lua_isnoneornil(L, index))
        return true;
    switch (arg.kind) {
    case Arg::End:
        return tolua_isnoobj(L, index, err) != 0;
    case Arg::Number:
        return tolua_isnumber(L, index, 0, err) != 0;
    case Arg::NumberOrNone:
        return tolua_isnumber(L, index, 1, err) != 0;
    case Arg::Text:
        return tolua_isstring(L, index, 0, err) != 0;
    case Arg::Flag:
        return tolua_isboolean(L, index, 0, err) != 0;
    case Arg::Function:
        if (lua_isfunction(L, index))
            return true;
        // tolua++ has no check of its own for functions; report it the same way.
        err->index = index;
        err->array = 0;
        err->type = "function";
        return false;
    case Arg::Object:
        return tolua_isusertype(L, index, arg.type, 0, err) != 0;
    case Arg::ObjectNotNil:
        // tolua_isusertype accepts nil for any type, so nil is refused first; tolua_isvaluenil
        // answers nonzero for nil, hence the negation.
        return !tolua_isvaluenil(L, index, err) && tolua_isusertype(L, index, arg.type, 0, err);
    case Arg::Self:
        return tolua_isusertype(L, index, type, 0, err) != 0;
    case Arg::Class:
        return tolua_isusertable(L, index, type, 0, err) != 0;
    case Arg::Any:
    case Arg::Rest:
        return true;
    }
    return false;
}

bool argumentsMatch(lua_State* L, const Binding& row, const char* type, tolua_Error* err) {
    // A wrong callback is what scripts are told about first, whatever else
    // is wrong with the call.
    for (int i = 0; i < kMaxArgs && row.args[i].kind != Arg::End && row.args[i].kind != Arg::Rest; ++i)
        if (row.args[i].kind == Arg::Function && !argumentMatches(L, row.args[i], i + 1, type, err))
            return false;
    // Example: for {self, number, function}, a call with "x" at 2 and a number at 3 is reported
    // for 3 by the loop above. With both right, entry 4 is End, so a fourth argument is refused.
    for (int i = 0; i < kMaxArgs; ++i) {
        const Arg& arg = row.args[i];
        if (arg.kind == Arg::Rest)
            return true;
        if (!argumentMatches(L, arg, i + 1, type, err))
            return false;
        if (arg.kind == Arg::End)
            return true;
    }
    // Reached only when all eight entries are used; position 9 must then be empty.
    return tolua_isnoobj(L, kMaxArgs + 1, err) != 0;
}

// Every bound function: upvalue 1 is its row, upvalue 2 the bound class.
int callBinding(lua_State* L) {
    const auto* row = static_cast<const Binding*>(lua_touserdata(L, lua_upvalueindex(1)));
    const auto* type = static_cast<const char*>(lua_touserdata(L, lua_upvalueindex(2)));
    tolua_Error err;
    if (!argumentsMatch(L, *row, type, &err))
        return row->error ? argError(L, row->error, &err) : 0;
    return row->call(L);
}

} // namespace

void bindFunction(lua_State* L, const char* type, const Binding& row) {
    // As tolua_function, with the row and the class carried by the closure.
    lua_pushstring(L, row.name);
    // Raw pointers: the row and the class name must outlive every closure made from them, so
    // temporaries will not do.
    lua_pushlightuserdata(L, const_cast<Binding*>(&row));
    lua_pushlightuserdata(L, const_cast<char*>(type));
    lua_pushcclosure(L, callBinding, 2);
    // Key and closure lie above the target table, so that table has to be on top of the stack when
    // this function is called.
    lua_rawset(L, -3);
}

void bindClass(lua_State* L, const char* name, const char* base, lua_CFunction collector, const Binding* rows,
               std::size_t count) {
    // The class must be declared before tolua_beginmodule can open its table by name.
    engine::registerClass(L, name, base, collector);
    tolua_beginmodule(L, name);
    for (std::size_t i = 0; i < count; ++i)
        bindFunction(L, name, rows[i]);
    tolua_endmodule(L);
}

} // namespace luabind
