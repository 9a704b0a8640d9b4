#pragma once
// The process's Lua engine: one lua_State with the standard libraries and the
// tolua++ run time, script loading through a replaceable file reader, protected
// calls that log their errors, handler references by id and the tracking of
// engine objects handed to Lua.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

struct lua_State;

namespace engine {

class Ref;

// Reads a whole script file; returns false when it cannot be read.
using ScriptFileReader = std::function<bool(const std::string& path, std::string& contents)>;

class LuaEngine {
public:
    // Created on first use.
    static LuaEngine* defaultEngine();
    // Closes the state (objects held by Lua are released) and forgets the engine;
    // the next defaultEngine() starts a fresh state.
    static void reset();

    // Empty restores the default, which reads from disk.
    static void setFileReader(ScriptFileReader reader);

    lua_State* state() const { return m_state; }

    // Adds `folder` to package.path and to the folders `require` searches
    // through the file reader.
    void addSearchPath(const std::string& folder);

    // 0 on success, else the Lua status (LUA_ERRSYNTAX, LUA_ERRRUN, LUA_ERRFILE, ...).
    // Only source text is accepted: precompiled chunks are refused because the
    // virtual machine does not verify them.
    int executeString(const std::string& code);
    int executeFile(const std::string& path);

    // Calls the global `name` with the `nargs` values on top of the stack. On
    // success the `nresults` results replace them; on failure the error is
    // logged and `nresults` nils are pushed instead, so the stack has the same
    // shape either way.
    bool callGlobal(const char* name, int nargs, int nresults);

    // Handler references: the function at `index` is kept under a new id (never
    // reused). Returns 0 when the value is not a function.
    int addHandler(int index);
    // Pushes the handler, or nil for an unknown id; false when unknown.
    bool pushHandler(int handler);
    void removeHandler(int handler);
    // Same stack contract as callGlobal.
    bool callHandler(int handler, int nargs, int nresults);
    // Calls with the `nargs` values on top of the stack and returns the first
    // result as an int (a boolean gives 1 or 0; anything else, or a failure, 0).
    int executeHandler(int handler, int nargs);
    // The event call: (event name, source object typed as `typeName`, the
    // generic object type when null).
    int executeEvent(int handler, const char* eventName, Ref* source, const char* typeName = nullptr);
    // The scheduled-callback call: one number, no node.
    int executeScheduleHandler(int handler, float value);

    // Object tracking behind the pushes of LuaPush.h. `typed` is the object's
    // address as `type` (it differs from `ref` under multiple inheritance).
    enum class Hold { Plain, Tracked };
    void pushRef(lua_State* L, Ref* ref, void* typed, const char* type, Hold hold);
    // Pushes a typed pointer with no tracking (nil for null or an unknown type).
    static bool pushPointer(lua_State* L, void* typed, const char* type);
    // Makes Lua's collector call `deleter(typed)` when the value at `index` is
    // collected, unless that value already has an owner.
    static void own(lua_State* L, int index, void* typed, void (*deleter)(void*));
    // Number of engine objects Lua currently keeps alive through tracked pushes.
    std::size_t trackedCount() const;

    // The live engine object behind the Lua value at `index`; null for a value
    // of an object that died, or one never pushed as an engine object.
    Ref* objectAt(lua_State* L, int index) const;
    // References a script takes and gives back itself (its retain, release and
    // autorelease). A script gives back only what it took, so that no script
    // frees an object native code still holds: false, with nothing done, when
    // it holds none of the object's references. References still held when
    // the state closes are given back then.
    void retainForScript(Ref* ref);
    bool releaseForScript(Ref* ref, bool autorelease);

    // A native object lent to Lua for one call, such as a message stream on
    // the stack: once the call is over, every Lua value of it reads as a null
    // object, and a later object at the same address gets a value of its own.
    static void forgetPointer(lua_State* L, void* typed, const char* type);

private:
    LuaEngine();
    ~LuaEngine();
    LuaEngine(const LuaEngine&) = delete;
    LuaEngine& operator=(const LuaEngine&) = delete;

    struct Pushed {
        void* typed;
        std::string type;
    };
    struct Entry {
        Ref* ref = nullptr;
        int holds = 0;       // live keepers, one retain each
        int scriptHolds = 0; // retains a script made and has not given back
        std::vector<Pushed> pushes;
    };

    static void onRefDestroyed(Ref* ref);
    static int keeperCollected(lua_State* L);
    static int searchLoader(lua_State* L);
    void invalidate(Entry& entry);
    int loadAndRun(const std::string& code, const std::string& chunkName);

    lua_State* m_state = nullptr;
    bool m_closing = false;
    int m_nextHandler = 0;
    std::vector<std::string> m_searchPaths;
    std::unordered_map<int, Entry> m_objects;
};

// Runs the function below the `nargs` values on top of the stack with a
// traceback handler; errors are written to the engine log. Returns the Lua
// status (0 on success). On failure `nresults` nils are left (none for
// LUA_MULTRET).
int protectedCall(lua_State* L, int nargs, int nresults);

// The engine the rest of the engine calls for script handlers (the scheduler's
// script timers among them); none until the application installs one.
class ScriptEngineManager {
public:
    static void setScriptEngine(LuaEngine* engine);
    static LuaEngine* scriptEngine();
    static void removeScriptEngine();
};

} // namespace engine
