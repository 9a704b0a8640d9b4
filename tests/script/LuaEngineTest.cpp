/*
 * Exercises the Lua engine from native code: calls in both directions over the Lua stack, handler
 * ids, chunk status codes, file and module loading, and script timers. A test gets a fresh engine
 * from LuaTest, works on its state L, and mixes raw stack calls with run(), whose Lua asserts
 * check what the script side saw. Tests that provoke an error hold a LogCapture meanwhile and look
 * for the logged text. Stack heights are compared around calls, because a leftover or missing
 * value would shift the negative indices that callers read.
 */
#include <map>

#include "LuaTestSupport.h"
#include "engine/scene/Scheduler.h"
#include "support/TempDir.h"

namespace {

int nativeAdd(lua_State* L) {
    // luaL_checknumber raises a Lua error instead of returning when an argument is not a number,
    // so nothing is pushed then.
    lua_pushnumber(L, luaL_checknumber(L, 1) + luaL_checknumber(L, 2));
    return 1;
}

TEST_F(LuaTest, ScriptCallsNativeFunctionAndNativeCallsGlobal) {
    lua_register(L, "nativeAdd", nativeAdd);
    ASSERT_TRUE(run("function twice(a, b) local s = nativeAdd(a, b) return s, s * 2 end"));

    int top = lua_gettop(L);
    lua_pushnumber(L, 2);
    lua_pushnumber(L, 3);
    // The two arguments are replaced by two results, hence top + 2 again. With 2 and 3, s = 5 lies
    // at -2 and s * 2 = 10 at -1.
    ASSERT_TRUE(lua().callGlobal("twice", 2, 2));
    EXPECT_EQ(top + 2, lua_gettop(L));
    EXPECT_EQ(5, lua_tonumber(L, -2));
    EXPECT_EQ(10, lua_tonumber(L, -1));
    lua_settop(L, top);
}

TEST_F(LuaTest, FailedCallsAreLoggedAndKeepTheStackShape) {
    ASSERT_TRUE(run("function broken() error('broken on purpose') end"));
    struct Case {
        const char* global;
        const char* logged;
    } cases[] = {
        {"broken", "broken on purpose"},
        {"missingFunction", "name 'missingFunction' does not represent a Lua function"},
    };
    for (const Case& c : cases) {
        // A new capture per case, so the first case's error line cannot satisfy the checks of the
        // second.
        engine::LogCapture capture;
        int top = lua_gettop(L);
        lua_pushstring(L, "argument");
        // One argument goes in and two results are asked for. On failure the argument is gone and
        // two nils take the place of the results, so a caller can pop the same number whether or
        // not the call worked.
        EXPECT_FALSE(lua().callGlobal(c.global, 1, 2)) << c.global;
        EXPECT_EQ(top + 2, lua_gettop(L)) << c.global;
        EXPECT_TRUE(lua_isnil(L, -1) && lua_isnil(L, -2)) << c.global;
        EXPECT_TRUE(capture.contains("[LUA ERROR]")) << c.global;
        EXPECT_TRUE(capture.contains(c.logged)) << c.global;
        lua_settop(L, top);
    }
}

TEST_F(LuaTest, HandlerErrorIsLoggedAndTheCallerGoesOn) {
    ASSERT_TRUE(run("calls = 0\n"
                    "function good(n) calls = calls + n return 7 end\n"
                    "function bad() error('handler failed') end"));
    lua_getglobal(L, "good");
    // addHandler leaves the function on the stack, which is why two values are popped below. Zero
    // is its failure result, so a valid id is non-zero.
    int good = lua().addHandler(-1);
    lua_getglobal(L, "bad");
    int bad = lua().addHandler(-1);
    lua_pop(L, 2);
    ASSERT_NE(0, good);
    ASSERT_NE(good, bad);

    int top = lua_gettop(L);
    engine::LogCapture capture;
    // A failed handler yields 0, while good yields its own 7. The sum 2 + 3 = 5 in calls shows
    // that the number reached the script on both later calls.
    EXPECT_EQ(0, lua().executeScheduleHandler(bad, 1.0f));
    EXPECT_TRUE(capture.contains("[LUA ERROR]"));
    EXPECT_TRUE(capture.contains("handler failed"));
    EXPECT_EQ(7, lua().executeScheduleHandler(good, 2.0f));
    EXPECT_EQ(7, lua().executeScheduleHandler(good, 3.0f));
    EXPECT_EQ(top, lua_gettop(L));
    ASSERT_TRUE(run("assert(calls == 5)"));

    lua().removeHandler(good);
    capture.clear();
    // Even when it reports false, pushHandler leaves one value on the stack. Without the pop the
    // height check below would be off by one.
    EXPECT_FALSE(lua().pushHandler(good));
    lua_pop(L, 1);
    EXPECT_EQ(0, lua().executeScheduleHandler(good, 1.0f));
    EXPECT_TRUE(capture.contains("no Lua function for handler"));
    EXPECT_EQ(top, lua_gettop(L));

    lua_pushnumber(L, 1);
    EXPECT_EQ(0, lua().addHandler(-1)) << "only functions become handlers";
    lua_pop(L, 1);
}

TEST_F(LuaTest, ExecuteReturnsTheLuaStatus) {
    struct Case {
        const char* code;
        int status;
    } cases[] = {
        {"x = 1", 0},
        {"x = = 1", LUA_ERRSYNTAX},
        {"error('run time')", LUA_ERRRUN},
        {"local t = nil; return t.field", LUA_ERRRUN},
    };
    for (const Case& c : cases) {
        engine::LogCapture capture;
        EXPECT_EQ(c.status, lua().executeString(c.code)) << c.code;
        // An error line is expected exactly when the status is non-zero. The second case fails
        // while compiling; the last two compile and fail only when run.
        EXPECT_EQ(c.status != 0, capture.contains("[LUA ERROR]")) << c.code;
    }
    EXPECT_EQ(0, lua_gettop(L));
}

TEST_F(LuaTest, PrecompiledChunksAreRefused) {
    ASSERT_TRUE(run("chunk = string.dump(function() ran = true end)"));
    lua_getglobal(L, "chunk");
    // Bytecode can contain zero bytes, so the length comes from lua_objlen. The bytes are copied
    // before the pop, since Lua guarantees the pointer only while the string is on the stack.
    std::string bytes(lua_tostring(L, -1), lua_objlen(L, -1));
    lua_pop(L, 1);
    testsupport::TempDir dir;
    std::string path = dir.write("compiled.lua", bytes);
    engine::LogCapture capture;
    EXPECT_NE(0, lua().executeString(bytes));
    EXPECT_NE(0, lua().executeFile(path));
    // Only the body of the dumped function sets ran, so nil shows that neither call executed it.
    ASSERT_TRUE(run("assert(ran == nil)"));
}

TEST_F(LuaTest, FilesAndModulesAreReadThroughTheFileReader) {
    testsupport::TempDir dir;
    std::string main = dir.write("scripts/main.lua", "fromDisk = require('lib.util').answer");
    dir.write("scripts/lib/util.lua", "return { answer = 42 }");
    lua().addSearchPath(dir.file("scripts"));
    EXPECT_EQ(0, lua().executeFile(main));
    ASSERT_TRUE(run("assert(fromDisk == 42)"));
    ASSERT_TRUE(run("assert(package.path:find('scripts/?.lua', 1, true))"));

    // A reader of its own (the packs) serves both the file and the module.
    std::map<std::string, std::string> files = {
        {"pack/start.lua", "fromPack = require('feature.menu').name"},
        {"pack/feature/menu.lua", "return { name = 'menu' }"},
    };
    std::vector<std::string> asked;
    // The reader holds references to asked and files, so it is valid only during this test body;
    // TearDown installs an empty one.
    engine::LuaEngine::setFileReader([&](const std::string& path, std::string& out) {
        asked.push_back(path);
        auto it = files.find(path);
        if (it == files.end())
            return false;
        out = it->second;
        return true;
    });
    lua().addSearchPath("pack");
    EXPECT_EQ(0, lua().executeFile("pack/start.lua"));
    ASSERT_TRUE(run("assert(fromPack == 'menu')"));
    EXPECT_NE(std::find(asked.begin(), asked.end(), "pack/feature/menu.lua"), asked.end());

    engine::LogCapture capture;
    EXPECT_EQ(LUA_ERRFILE, lua().executeFile("pack/missing.lua"));
    EXPECT_TRUE(capture.contains("cannot read script file pack/missing.lua"));
    EXPECT_NE(0, lua().executeString("require('no.such.module')"));
    EXPECT_TRUE(capture.contains("no such module") || capture.contains("module 'no.such.module' not found"));
}

TEST_F(LuaTest, InstalledScriptEngineRunsScriptTimers) {
    ASSERT_TRUE(run("ticks = {} function onTick(dt) ticks[#ticks + 1] = dt end"));
    lua_getglobal(L, "onTick");
    int handler = lua().addHandler(-1);
    lua_pop(L, 1);
    engine::Scheduler* scheduler = new engine::Scheduler;
    scheduler->scheduleScriptFunc(handler, 0, false);

    // This 0.25 is dropped, not saved up: after the install, the next update delivers 0.5 and not
    // 0.75.
    scheduler->update(0.25f);
    ASSERT_TRUE(run("assert(#ticks == 0)")) << "nothing runs before an engine is installed";
    EXPECT_EQ(nullptr, engine::ScriptEngineManager::scriptEngine());
    engine::ScriptEngineManager::setScriptEngine(&lua());
    EXPECT_EQ(&lua(), engine::ScriptEngineManager::scriptEngine());
    scheduler->update(0.5f);
    ASSERT_TRUE(run("assert(#ticks == 1 and ticks[1] == 0.5, #ticks .. ' ' .. tostring(ticks[1]))"));

    // The scheduler still holds the handler id here. Because reset also clears the installed
    // engine, the next update finds nothing to call.
    engine::LuaEngine::reset();
    EXPECT_EQ(nullptr, engine::ScriptEngineManager::scriptEngine());
    scheduler->update(0.5f); // must not reach the closed state
    scheduler->release();
}

} // namespace
