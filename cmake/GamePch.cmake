# Precompiled headers for the two largest groups of sources: the game library
# and the test suites. Most of a game source's compile time went into parsing
# the standard library and the engine's headers again for every file, so those
# (and the few game headers that nearly every message and handler uses, which
# rarely change) are parsed once per target instead.
#
# Only headers that change seldom belong here: a change to one rebuilds every
# source of the target. The header check (HeaderCheck.cmake) never uses them,
# so a header that forgets an include still fails there.
#
# GAME_PCH=OFF builds without them (for example to see that every source
# includes what it uses).
option(GAME_PCH "Precompile the common headers of the game library and the tests" ON)

set(GAME_PCH_COMMON
  <algorithm> <cstdint> <cstdio> <cstring> <functional> <map> <memory> <set> <sstream> <string>
  <unordered_map> <utility> <vector>
  <engine/base/Ref.h> <engine/base/RefPtr.h> <engine/base/Log.h> <engine/base/Array.h>
  <engine/base/Dictionary.h> <engine/base/Value.h> <engine/base/Geometry.h> <engine/base/Create.h>
  <engine/scene/Node.h> <engine/scene/Director.h> <engine/scene/Layer.h> <engine/scene/Scene.h>
  <engine/scene/actions/Actions.h> <engine/graphics/Sprite.h> <engine/graphics/LabelTTF.h>
  <engine/graphics/SpriteFrameCache.h> <engine/layout/LayerLoaders.h>)

# The game's own base: the message layer, the report and the events.
set(GAME_PCH_GAME
  <common/Packet/PacketFields.h> <common/Packet/PacketHandler.h> <common/utils/MyAssert.h>
  <common/utils/Utils.h> <common/Event/EventInterface.h>)

# game_precompile_library(<target>): the target's own precompiled header.
function(game_precompile_library target)
  if(GAME_PCH)
    target_precompile_headers(${target} PRIVATE ${GAME_PCH_COMMON} ${GAME_PCH_GAME})
  endif()
endfunction()

# Every test executable reuses one precompiled header, built once by the stub
# executable test_pch (an executable, so that it compiles with the suites' own
# position-independent flags). It holds the common list and the test framework
# only: the suites name their own helpers freely at file scope, and a game
# header in every one of them would clash with some. A header is used only by
# sources compiled with the definitions it was built with; the suites differ in
# one, _REENTRANT (some libraries' pkg-config flags bring it, and glibc gives it
# no meaning of its own), so every suite and the stub define it. A header that
# cannot be used fails the ci build (-Winvalid-pch with -Werror).
function(game_test_pch_target)
  if(NOT GAME_PCH OR TARGET test_pch)
    return()
  endif()
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/test_pch.cpp
       CONTENT "// Builds the test suites' precompiled header.\nint main() { return 0; }\n")
  add_executable(test_pch ${CMAKE_CURRENT_BINARY_DIR}/test_pch.cpp)
  target_link_libraries(test_pch PRIVATE test_support GTest::gtest GTest::gmock)
  target_compile_definitions(test_pch PRIVATE _REENTRANT)
  target_precompile_headers(test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h> ${GAME_PCH_COMMON})
endfunction()

# game_precompile_test(<target>): the suites' header for one suite.
function(game_precompile_test target)
  if(GAME_PCH)
    target_compile_definitions(${target} PRIVATE _REENTRANT)
    target_precompile_headers(${target} REUSE_FROM test_pch)
  endif()
endfunction()
