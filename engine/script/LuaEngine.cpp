/*
 * Runs Lua scripts, calls Lua functions from C++ and ties the lifetime of C++ objects to the Lua
 * values that refer to them. pushRef gives an object an id, records the addresses it was pushed
 * under in m_objects and, for a tracked push, attaches a keeper that holds one reference. When Lua
 * collects the value the keeper gives the reference back; when the object dies first, the destroy
 * hook erases its entry and nulls the values left in Lua. Calls into Lua go through protectedCall,
 * which logs errors and keeps the stack at the size the caller expects. The registry table of
 * handlers lets C++ name Lua functions by number.
 */
#include "engine/script/LuaEngine.h"

#include <lua.hpp>
#include <tolua++.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scheduler.h"
#include "engine/script/LuaTypes.h"

namespace engine {

namespace {

// g_engine is the instance that defaultEngine creates and reset deletes. g_scriptEngine merely
// points at the engine installed for timers and owns nothing.
LuaEngine* g_engine = nullptr;
LuaEngine* g_scriptEngine = nullptr;
// Lua ids are never reused, not even across resets, so a stale id can never
// name another object.
int g_nextLuaID = 0;

// Registry key of the table that maps handler numbers to functions; being in it keeps a function
// from being collected.
const char* const kHandlersKey = "engine.handlers";
const char* const kKeeperType = "engine.keeper";
// Address used as the private key of the keeper in a userdata's peer table;
// scripts cannot produce a light userdata with it.
char g_keeperKey;

// Lives in the peer table of one userdata and so dies with it. Either holds
// one reference to a tracked object (luaID) or owns a collected object.
struct Keeper {
    // 0 when the keeper holds no tracked reference, either because it owns an object or because it
    // has already given the reference back.
    int luaID;
    void* owned;
    void (*deleter)(void*);
};

bool readFromDisk(const std::string& path, std::string& contents) {
    // Binary mode, so the bytes reach Lua without line ending conversion.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    contents = buffer.str();
    // An empty file still counts as read: copying nothing sets the fail bit on buffer, not the bad
    // bit on the input.
    return !in.bad();
}

ScriptFileReader& fileReader() {
    // A function's static is built on first use, so the reader is ready whoever asks first. It
    // belongs to no engine and so outlives a reset.
    static ScriptFileReader reader = readFromDisk;
    return reader;
}

std::string errorText(lua_State* L, int index) {
    // lua_tostring gives null for other types, and a std::string cannot be built from null.
    // Scripts may raise a table or nil as an error.
    if (lua_type(L, index) == LUA_TSTRING || lua_type(L, index) == LUA_TNUMBER)
        return lua_tostring(L, index);
    return std::string("(error object is a ") + luaL_typename(L, index) + " value)";
}

int traceback(lua_State* L) {
    // Runs as the message handler of lua_pcall, while the failed call's stack still exists; after
    // lua_pcall returns there would be nothing left to trace.
    std::string message = errorText(L, 1);
    lua_getglobal(L, "debug");
    if (lua_istable(L, -1)) {
        lua_getfield(L, -1, "traceback");
        if (lua_isfunction(L, -1)) {
            lua_pushstring(L, message.c_str());
            // Level 1 would be this handler, so the trace begins one level further up.
            lua_pushinteger(L, 2);
            lua_call(L, 2, 1);
            return 1;
        }
    }
    // Scripts can replace or remove the debug table; the plain message is then all there is.
    lua_pushstring(L, message.c_str());
    return 1;
}

void pushNils(lua_State* L, int n) {
    for (int i = 0; i < n; ++i)
        lua_pushnil(L);
}

// The table tolua++ maps addresses to their userdata in, for `type`.
bool pushUbox(lua_State* L, const char* type) {
    // Looks in the type's own metatable first and falls back to the table in the registry. On true
    // one table is left on the stack, on false nothing.
    luaL_getmetatable(L, type);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        return false;
    }
    lua_pushstring(L, "tolua_ubox");
    lua_rawget(L, -2);
    lua_remove(L, -2);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_pushstring(L, "tolua_ubox");
        lua_rawget(L, LUA_REGISTRYINDEX);
    }
    if (lua_istable(L, -1))
        return true;
    lua_pop(L, 1);
    return false;
}

// Pushes the peer table of the userdata at `index`, creating it when the value
// has none (tolua++ marks "no peer" with the registry itself).
void pushPeer(lua_State* L, int index, bool create) {
    // The index has to be absolute, because values are pushed before it is used again for
    // lua_setfenv. One value is left on the stack in every case: the peer table or nil.
    lua_getfenv(L, index);
    bool none = !lua_istable(L, -1) || lua_rawequal(L, -1, LUA_REGISTRYINDEX);
    if (!none)
        return;
    lua_pop(L, 1);
    if (!create) {
        lua_pushnil(L);
        return;
    }
    lua_newtable(L);
    lua_pushvalue(L, -1);
    lua_setfenv(L, index);
}

bool hasKeeper(lua_State* L, int index) {
    pushPeer(L, index, false);
    bool found = false;
    if (lua_istable(L, -1)) {
        lua_pushlightuserdata(L, &g_keeperKey);
        lua_rawget(L, -2);
        found = !lua_isnil(L, -1);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return found;
}

void attachKeeper(lua_State* L, int index, const Keeper& keeper) {
    // Check hasKeeper first: storing a second keeper under the same key would drop the first,
    // whose collection would then release or delete the object while the userdata is still in use.
    pushPeer(L, index, true);
    lua_pushlightuserdata(L, &g_keeperKey);
    *static_cast<Keeper*>(lua_newuserdata(L, sizeof(Keeper))) = keeper;
    luaL_getmetatable(L, kKeeperType);
    lua_setmetatable(L, -2);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

bool typeRegistered(lua_State* L, const char* type) {
    luaL_getmetatable(L, type);
    bool found = lua_istable(L, -1);
    lua_pop(L, 1);
    if (!found)
        errorLog("[LUA ERROR] Lua type '%s' is not registered", type ? type : "(null)");
    return found;
}

std::string moduleFile(const char* name) {
    // Turns a module name into a relative path: "game.ui" becomes "game/ui.lua".
    std::string file = name;
    std::replace(file.begin(), file.end(), '.', '/');
    return file + ".lua";
}

} // namespace

int protectedCall(lua_State* L, int nargs, int nresults) {
    // The handler must lie below the function. With 2 arguments and a top of 5 the function is at
    // 3; the handler is inserted there and function and arguments move up by one.
    int function = lua_gettop(L) - nargs;
    lua_pushcfunction(L, traceback);
    lua_insert(L, function);
    int status = lua_pcall(L, nargs, nresults, function);
    if (status != 0) {
        logAt(LogLevel::Error, "[LUA ERROR] %s", errorText(L, -1).c_str());
        lua_pop(L, 1);
        lua_remove(L, function);
        // A failed call leaves as many values as a successful one, so callers can read and pop
        // results without checking the status. With LUA_MULTRET there is no agreed number and
        // nothing is pushed.
        if (nresults != LUA_MULTRET)
            pushNils(L, nresults);
        return status;
    }
    lua_remove(L, function);
    return 0;
}

LuaEngine* LuaEngine::defaultEngine() {
    if (!g_engine)
        g_engine = new LuaEngine();
    return g_engine;
}

void LuaEngine::reset() {
    // Uninstalled first, so that no timer can reach the engine once it is deleted.
    if (g_scriptEngine == g_engine)
        ScriptEngineManager::removeScriptEngine();
    // g_engine must still be set during the delete: the keepers run by lua_close find m_objects
    // through it and would otherwise return without releasing their references.
    delete g_engine;
    g_engine = nullptr;
}

void LuaEngine::setFileReader(ScriptFileReader reader) {
    // An empty reader restores reading from disk.
    fileReader() = reader ? std::move(reader) : ScriptFileReader(readFromDisk);
}

LuaEngine::LuaEngine() {
    m_state = luaL_newstate();
    luaL_openlibs(m_state);
    Ref::addDestroyHook(&LuaEngine::onRefDestroyed);

    lua_newtable(m_state);
    lua_setfield(m_state, LUA_REGISTRYINDEX, kHandlersKey);

    luaL_newmetatable(m_state, kKeeperType);
    lua_pushcfunction(m_state, &LuaEngine::keeperCollected);
    lua_setfield(m_state, -2, "__gc");
    lua_pop(m_state, 1);

    // Modules are looked up through the file reader first, so that scripts in
    // packs are found like those on disk.
    lua_getglobal(m_state, "package");
    lua_getfield(m_state, -1, "loaders");
    if (lua_istable(m_state, -1)) {
        int count = static_cast<int>(lua_objlen(m_state, -1));
        // Moves the loaders up by one from the last down, so none is overwritten: of four, 4 goes
        // to 5, 3 to 4 and 2 to 3. Slot 1, which serves package.preload, stays first.
        for (int i = count; i >= 2; --i) {
            lua_rawgeti(m_state, -1, i);
            lua_rawseti(m_state, -2, i + 1);
        }
        lua_pushcfunction(m_state, &LuaEngine::searchLoader);
        lua_rawseti(m_state, -2, 2);
    }
    lua_pop(m_state, 2);

    registerEngineTypes(m_state);
}

LuaEngine::~LuaEngine() {
    // Closing runs every keeper, releasing what Lua still holds; the destroy
    // hook must not touch the state meanwhile.
    m_closing = true;
    lua_close(m_state);
    m_state = nullptr;
    // No script is left to give back what scripts retained. An object counts
    // at least the references scripts hold, so none dies before its own turn.
    std::vector<std::pair<Ref*, int>> held;
    for (const auto& item : m_objects)
        if (item.second.scriptHolds > 0)
            held.emplace_back(item.second.ref, item.second.scriptHolds);
    // Emptied before the releases, so the destroy hook finds no entry and does not reach for the
    // closed state.
    m_objects.clear();
    for (const auto& item : held)
        for (int i = 0; i < item.second; ++i)
            item.first->release();
}

void LuaEngine::addSearchPath(const std::string& folder) {
    // Compares the text as given. Folders are searched in the order they were added.
    if (std::find(m_searchPaths.begin(), m_searchPaths.end(), folder) != m_searchPaths.end())
        return;
    m_searchPaths.push_back(folder);
    std::string prefix = folder;
    if (!prefix.empty() && prefix.back() != '/')
        prefix += '/';
    // Extends package.path too, for Lua's own file loader: "res" adds "res/?.lua".
    lua_getglobal(m_state, "package");
    lua_getfield(m_state, -1, "path");
    std::string path = lua_isstring(m_state, -1) ? lua_tostring(m_state, -1) : "";
    lua_pop(m_state, 1);
    if (!path.empty() && path.back() != ';')
        path += ';';
    path += prefix + "?.lua";
    lua_pushstring(m_state, path.c_str());
    lua_setfield(m_state, -2, "path");
    lua_pop(m_state, 1);
}

int LuaEngine::searchLoader(lua_State* L) {
    // Follows the protocol of package.loaders: a function means the module was found, a string
    // says what was tried and becomes part of the message from require.
    const char* name = luaL_checkstring(L, 1);
    std::string tried;
    if (!g_engine)
        return 0;
    for (const std::string& folder : g_engine->m_searchPaths) {
        std::string path = folder;
        if (!path.empty() && path.back() != '/')
            path += '/';
        path += moduleFile(name);
        std::string code;
        if (!fileReader()(path, code)) {
            tried += "\n\tno file '" + path + "'";
            continue;
        }
        // The leading @ tells Lua that the chunk name is a file name, which it then shows in
        // messages and traces.
        std::string chunk = "@" + path;
        // Mode "t" accepts source text and refuses precompiled chunks. A file that is found but
        // does not compile raises the error at once instead of trying the next folder.
        if (luaL_loadbufferx(L, code.data(), code.size(), chunk.c_str(), "t") != 0)
            lua_error(L);
        return 1;
    }
    lua_pushstring(L, tried.c_str());
    return 1;
}

int LuaEngine::loadAndRun(const std::string& code, const std::string& chunkName) {
    int status = luaL_loadbufferx(m_state, code.data(), code.size(), chunkName.c_str(), "t");
    if (status != 0) {
        logAt(LogLevel::Error, "[LUA ERROR] %s", errorText(m_state, -1).c_str());
        lua_pop(m_state, 1);
        return status;
    }
    // The height without the loaded chunk. Restoring it drops however many values the script
    // returned, or none after an error.
    int top = lua_gettop(m_state) - 1;
    status = protectedCall(m_state, 0, LUA_MULTRET);
    lua_settop(m_state, top);
    return status;
}

int LuaEngine::executeString(const std::string& code) {
    // The code doubles as the chunk name, so messages quote its beginning.
    return loadAndRun(code, code);
}

int LuaEngine::executeFile(const std::string& path) {
    std::string code;
    if (!fileReader()(path, code)) {
        logAt(LogLevel::Error, "[LUA ERROR] cannot read script file %s", path.c_str());
        return LUA_ERRFILE;
    }
    return loadAndRun(code, "@" + path);
}

bool LuaEngine::callGlobal(const char* name, int nargs, int nresults) {
    lua_getglobal(m_state, name);
    if (!lua_isfunction(m_state, -1)) {
        logAt(LogLevel::Error, "[LUA ERROR] name '%s' does not represent a Lua function", name);
        lua_pop(m_state, nargs + 1);
        pushNils(m_state, nresults);
        return false;
    }
    // The function was fetched after its arguments were pushed, and lua_pcall wants it beneath
    // them.
    lua_insert(m_state, -(nargs + 1));
    return protectedCall(m_state, nargs, nresults) == 0;
}

int LuaEngine::addHandler(int index) {
    if (!lua_isfunction(m_state, index))
        return 0;
    // A relative index would point elsewhere after the push below. Pseudo indices such as the
    // registry do not depend on the height and stay as they are.
    index = index < 0 && index > LUA_REGISTRYINDEX ? lua_gettop(m_state) + index + 1 : index;
    int handler = ++m_nextHandler;
    lua_getfield(m_state, LUA_REGISTRYINDEX, kHandlersKey);
    lua_pushvalue(m_state, index);
    lua_rawseti(m_state, -2, handler);
    lua_pop(m_state, 1);
    return handler;
}

bool LuaEngine::pushHandler(int handler) {
    lua_getfield(m_state, LUA_REGISTRYINDEX, kHandlersKey);
    // Leaves one value on the stack either way, nil when the number is unknown, so the caller has
    // to pop it on false as well.
    lua_rawgeti(m_state, -1, handler);
    lua_remove(m_state, -2);
    return !lua_isnil(m_state, -1);
}

void LuaEngine::removeHandler(int handler) {
    lua_getfield(m_state, LUA_REGISTRYINDEX, kHandlersKey);
    lua_pushnil(m_state);
    lua_rawseti(m_state, -2, handler);
    lua_pop(m_state, 1);
}

bool LuaEngine::callHandler(int handler, int nargs, int nresults) {
    if (!pushHandler(handler)) {
        logAt(LogLevel::Error, "[LUA ERROR] no Lua function for handler %d", handler);
        // Takes off the nil from pushHandler together with the arguments, then supplies nils as
        // results, the same outcome as a call that failed.
        lua_pop(m_state, nargs + 1);
        pushNils(m_state, nresults);
        return false;
    }
    lua_insert(m_state, -(nargs + 1));
    return protectedCall(m_state, nargs, nresults) == 0;
}

int LuaEngine::executeHandler(int handler, int nargs) {
    // The status can be ignored: one value is on the stack in either case, and the nil of a failed
    // call yields 0. Numbers lose their fraction, true gives 1 and other types give 0.
    callHandler(handler, nargs, 1);
    int result = 0;
    if (lua_type(m_state, -1) == LUA_TNUMBER)
        result = static_cast<int>(lua_tonumber(m_state, -1));
    else if (lua_isboolean(m_state, -1))
        result = lua_toboolean(m_state, -1);
    lua_pop(m_state, 1);
    return result;
}

int LuaEngine::executeEvent(int handler, const char* eventName, Ref* source, const char* typeName) {
    lua_pushstring(m_state, eventName ? eventName : "");
    // The source serves as both object and typed address, so typeName has to name a type for which
    // the address of the Ref part is the right one.
    pushRef(m_state, source, source, typeName ? typeName : luatype::Ref, Hold::Tracked);
    return executeHandler(handler, 2);
}

int LuaEngine::executeScheduleHandler(int handler, float value) {
    lua_pushnumber(m_state, value);
    return executeHandler(handler, 1);
}

bool LuaEngine::pushPointer(lua_State* L, void* typed, const char* type) {
    if (!typed || !typeRegistered(L, type)) {
        lua_pushnil(L);
        return false;
    }
    // Takes no reference and makes no entry in m_objects, so the destroy hook does not null a
    // value pushed this way by itself.
    tolua_pushusertype(L, typed, type);
    return true;
}

void LuaEngine::own(lua_State* L, int index, void* typed, void (*deleter)(void*)) {
    if (index < 0)
        index = lua_gettop(L) + index + 1;
    if (!lua_isuserdata(L, index) || hasKeeper(L, index))
        return;
    attachKeeper(L, index, Keeper{0, typed, deleter});
}

void LuaEngine::pushRef(lua_State* L, Ref* ref, void* typed, const char* type, Hold hold) {
    if (!ref || !typed || !typeRegistered(L, type)) {
        lua_pushnil(L);
        return;
    }
    // The id is given on the first push and stays with the object, so objects that never reach Lua
    // keep 0 and cost the destroy hook one comparison.
    if (ref->m_nLuaID == 0)
        ref->m_nLuaID = ++g_nextLuaID;
    tolua_pushusertype(L, typed, type);

    Entry& entry = m_objects[ref->m_nLuaID];
    entry.ref = ref;
    // One object can be pushed under several types or addresses. They are all noted once, since
    // each must be nulled when the object dies.
    bool known = std::any_of(entry.pushes.begin(), entry.pushes.end(),
                             [&](const Pushed& p) { return p.typed == typed && p.type == type; });
    if (!known)
        entry.pushes.push_back(Pushed{typed, type});

    int index = lua_gettop(L);
    // tolua++ hands out the same userdata again for an address it already knows, and the keeper
    // check stops a second push from taking a second reference. A separate userdata for the same
    // object gets its own keeper and raises holds to 2.
    if (hold == Hold::Tracked && !hasKeeper(L, index)) {
        ref->retain();
        ++entry.holds;
        attachKeeper(L, index, Keeper{ref->m_nLuaID, nullptr, nullptr});
    }
}

std::size_t LuaEngine::trackedCount() const {
    std::size_t n = 0;
    // Counts objects, not references: one with two keepers adds 1, and one held solely through
    // retainForScript adds nothing.
    for (const auto& item : m_objects)
        if (item.second.holds > 0)
            ++n;
    return n;
}

Ref* LuaEngine::objectAt(lua_State* L, int index) const {
    void* typed = lua_isuserdata(L, index) ? tolua_tousertype(L, index, nullptr) : nullptr;
    if (!typed)
        return nullptr;
    // Script calls are rare next to pushes, so the objects are searched rather
    // than indexed by address.
    for (const auto& item : m_objects)
        for (const Pushed& pushed : item.second.pushes)
            if (pushed.typed == typed)
                return item.second.ref;
    return nullptr;
}

void LuaEngine::retainForScript(Ref* ref) {
    if (!ref || ref->m_nLuaID == 0)
        return;
    auto it = m_objects.find(ref->m_nLuaID);
    if (it == m_objects.end())
        return;
    ref->retain();
    // Counted apart from holds, because these references end when a script gives them back and not
    // when a value is collected.
    ++it->second.scriptHolds;
}

bool LuaEngine::releaseForScript(Ref* ref, bool autorelease) {
    auto it = ref && ref->m_nLuaID != 0 ? m_objects.find(ref->m_nLuaID) : m_objects.end();
    // Refuses when scripts hold nothing, so a script's extra release cannot take a reference that
    // belongs to a keeper or to C++.
    if (it == m_objects.end() || it->second.scriptHolds == 0)
        return false;
    --it->second.scriptHolds;
    // The release may destroy the object, whose hook then erases the entry.
    if (autorelease)
        ref->autorelease();
    else
        ref->release();
    return true;
}

void LuaEngine::forgetPointer(lua_State* L, void* typed, const char* type) {
    // May run from the destroy hook at any stack height, so room is reserved for the four values
    // in use at the deepest point: table, userdata, key and nil.
    if (!typed || !lua_checkstack(L, 4) || !pushUbox(L, type))
        return;
    lua_pushlightuserdata(L, typed);
    lua_rawget(L, -2);
    void** box = static_cast<void**>(lua_touserdata(L, -1));
    // Nulling the box makes values still held by scripts read as null; removing the table entry
    // makes the next push of this address create a new userdata.
    if (box && *box == typed) {
        *box = nullptr;
        lua_pushlightuserdata(L, typed);
        lua_pushnil(L);
        lua_rawset(L, -4);
    }
    lua_pop(L, 2);
}

int LuaEngine::keeperCollected(lua_State* L) {
    Keeper* keeper = static_cast<Keeper*>(lua_touserdata(L, 1));
    if (!keeper)
        return 0;
    if (keeper->deleter) {
        void (*deleter)(void*) = keeper->deleter;
        // Cleared before the call, so the owned object is deleted once even if the keeper is
        // finalized again.
        keeper->deleter = nullptr;
        deleter(keeper->owned);
        return 0;
    }
    if (!g_engine || keeper->luaID == 0)
        return 0;
    auto it = g_engine->m_objects.find(keeper->luaID);
    keeper->luaID = 0;
    // Gone when the object died while Lua still referred to it.
    if (it == g_engine->m_objects.end() || it->second.holds == 0)
        return 0;
    --it->second.holds;
    // The release may destroy the object, whose hook then erases the entry.
    it->second.ref->release();
    return 0;
}

void LuaEngine::onRefDestroyed(Ref* ref) {
    if (ref->m_nLuaID == 0 || !g_engine)
        return;
    auto it = g_engine->m_objects.find(ref->m_nLuaID);
    if (it == g_engine->m_objects.end())
        return;
    // Moved out and erased before Lua is touched, so the addresses stay available to invalidate
    // while the table no longer lists the dead object.
    Entry entry = std::move(it->second);
    g_engine->m_objects.erase(it);
    if (!g_engine->m_closing)
        g_engine->invalidate(entry);
}

void LuaEngine::invalidate(Entry& entry) {
    // Values still held read as null objects, and an object born later at the
    // same address gets a userdata of its own type.
    for (const Pushed& pushed : entry.pushes)
        forgetPointer(m_state, pushed.typed, pushed.type.c_str());
}

void ScriptEngineManager::setScriptEngine(LuaEngine* engine) {
    g_scriptEngine = engine;
    // Script timers reach whichever engine is installed when they fire.
    Scheduler::setScriptInvoker([](int handler, float elapsed) {
        if (g_scriptEngine)
            g_scriptEngine->executeScheduleHandler(handler, elapsed);
    });
}

LuaEngine* ScriptEngineManager::scriptEngine() {
    return g_scriptEngine;
}

void ScriptEngineManager::removeScriptEngine() {
    // The engine itself is left alone; it is just no longer reachable for timers.
    g_scriptEngine = nullptr;
    Scheduler::setScriptInvoker(nullptr);
}

} // namespace engine
