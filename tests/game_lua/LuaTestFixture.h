#pragma once
// A Lua state with the program's API installed, over a clean client state and
// engine; scripts run through run(), which shows the engine log on failure.
#include <lua.hpp>

#include <string>

#include "common/Lua/LuaManager.h"
#include "engine/script/LuaEngine.h"
#include "game_state/GameStateFixture.h"
#include "manager/ui/CCBLoader.h"

class LuaBridgeTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        g_pLuaPacketHandlerManager->clear();
        L = engine::LuaEngine::defaultEngine()->state();
        LuaManager::registerLua(L);
    }
    void TearDown() override {
        g_pLuaPacketHandlerManager->clear();
        CCBLoader::Release();
        GameStateTest::TearDown();
    }

    ::testing::AssertionResult run(const std::string& code) {
        // The fixture's capture keeps every line, so tests can still look at
        // what the script logged.
        const std::size_t before = capture.lines().size();
        const int status = engine::LuaEngine::defaultEngine()->executeString(code);
        std::string lines;
        bool luaError = false;
        for (std::size_t i = before; i < capture.lines().size(); ++i) {
            lines += capture.lines()[i].text + "\n";
            luaError = luaError || capture.lines()[i].text.find("[LUA ERROR]") != std::string::npos;
        }
        if (status == 0 && !luaError)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "status " << status << "\n" << lines;
    }

    // Runs `code` as a function body and returns its error message ("" when it
    // did not fail).
    std::string errorOf(const std::string& code) {
        const std::string chunk = "local ok, e = pcall(function() " + code +
                                  " end)\n"
                                  "lastError = ok and '' or tostring(e)";
        EXPECT_TRUE(run(chunk));
        lua_getglobal(L, "lastError");
        std::string out = lua_tostring(L, -1) ? lua_tostring(L, -1) : "<none>";
        lua_pop(L, 1);
        return out;
    }

    std::string global(const char* name) {
        lua_getglobal(L, name);
        std::string out = lua_tostring(L, -1) ? lua_tostring(L, -1) : "<nil>";
        lua_pop(L, 1);
        return out;
    }

    lua_State* L = nullptr;
};
