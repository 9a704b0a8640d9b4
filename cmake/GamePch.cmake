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

# Every test executable reuses a precompiled header built once for its group:
# test_pch for the suites of the engine areas and test_pch_game for the suites
# that link the game library, whose definitions differ. Both hold the common
# list and the test framework only: the suites name their own helpers freely
# at file scope, and a game header in every one of them would clash with some.
# Each is a stub executable, so that it compiles with the suites' own
# position-independent flags; a header built with other flags than its user's
# fails the ci build (-Winvalid-pch with -Werror).
function(game_test_pch_targets)
  if(NOT GAME_PCH OR TARGET test_pch)
    return()
  endif()
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/test_pch.cpp
       CONTENT "// Builds a test group's precompiled header.\nint main() { return 0; }\n")
  foreach(group test_pch test_pch_game)
    add_executable(${group} ${CMAKE_CURRENT_BINARY_DIR}/test_pch.cpp)
    target_link_libraries(${group} PRIVATE test_support GTest::gtest GTest::gmock)
    target_precompile_headers(${group} PRIVATE <gtest/gtest.h> <gmock/gmock.h> ${GAME_PCH_COMMON})
  endforeach()
  target_link_libraries(test_pch_game PRIVATE game_core)
endfunction()

# game_precompile_test(<target> <libraries>...): the group's header for a suite.
function(game_precompile_test target)
  if(NOT GAME_PCH)
    return()
  endif()
  if(game_core IN_LIST ARGN)
    target_precompile_headers(${target} REUSE_FROM test_pch_game)
  else()
    target_precompile_headers(${target} REUSE_FROM test_pch)
  endif()
endfunction()
