#pragma once
// A clean default Lua engine per test, and a runner that shows the engine log
// when a script fails.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/script/LuaEngine.h"

class LuaTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LuaEngine::reset();
        engine::LuaEngine::setFileReader({});
        L = engine::LuaEngine::defaultEngine()->state();
    }
    void TearDown() override {
        engine::LuaEngine::reset();
        engine::LuaEngine::setFileReader({});
        engine::AutoreleasePool::instance().drain();
    }

    engine::LuaEngine& lua() { return *engine::LuaEngine::defaultEngine(); }

    // Runs `code` and expects it to succeed without logging a Lua error.
    ::testing::AssertionResult run(const std::string& code) {
        engine::LogCapture capture;
        int status = lua().executeString(code);
        if (status == 0 && !capture.contains("[LUA ERROR]"))
            return ::testing::AssertionSuccess();
        std::string log;
        for (const auto& line : capture.lines())
            log += line.text + "\n";
        return ::testing::AssertionFailure() << "status " << status << "\n" << log;
    }

    void collect() { lua_gc(L, LUA_GCCOLLECT, 0); }

    lua_State* L = nullptr;
};
