# The tests' and the build's own programs' code in the optimised builds
# (tests/ and tools/ add these options): the engine's and the game's libraries
# keep the build type's optimisation and debug information, as faults that
# show only when optimised must fail there, while the test sources, whose
# compile at -O2 -g took about twice as long, and the stand-in services build
# at -O1 with line tables only. They follow the build type's flags, so they
# win; Debug builds keep their own. -O1 keeps the precompiled headers usable
# (a header built with optimisation serves only optimised sources).
set(GAME_TEST_CODE_OPTIONS $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O1>
                           $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-g1>)

# engine_add_area(<area> [DEPS <targets>...])
# Builds every .cpp under engine/<area>/ into the library engine_<area> (static,
# or shared with GAME_SHARED_LIBS).
function(engine_add_area area)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(engine_${area} ${GAME_LIBRARY_TYPE} ${sources})
  target_include_directories(engine_${area} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(engine_${area} PUBLIC ${ARG_DEPS})
endfunction()

# game_add_test(<name> SOURCES <files>... [LIBS <targets>...] [JVM] [TIMEOUT <seconds>])
# One GoogleTest executable, registered with CTest test by test. JVM marks
# executables that start a Java VM: the VM raises SIGSEGV on purpose, so the
# sanitizers must leave that signal alone there. TIMEOUT (120 s unless given)
# is each test's limit. COST, for a suite whose tests run far longer than the
# rest, lets CTest start them first, so that they run beside the others.
function(game_add_test name)
  cmake_parse_arguments(ARG "JVM" "TIMEOUT;COST" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  # A suite never builds with fewer files than it names: a missing one stops
  # the configure, so a renamed or lost test file cannot leave a smaller suite
  # that still passes.
  if(NOT ARG_SOURCES)
    message(FATAL_ERROR "${name}: the suite names no test sources")
  endif()
  foreach(src IN LISTS ARG_SOURCES)
    if(IS_ABSOLUTE ${src})
      set(full ${src})
    else()
      set(full ${CMAKE_CURRENT_SOURCE_DIR}/${src})
    endif()
    if(NOT EXISTS ${full})
      message(FATAL_ERROR "${name}: test source ${src} does not exist (${full})")
    endif()
  endforeach()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  game_precompile_test(${name})
  set(props "")
  if(ARG_JVM)
    set(props ENVIRONMENT "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0")
  endif()
  if(ARG_COST)
    list(APPEND props COST ${ARG_COST})
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${props} TIMEOUT ${ARG_TIMEOUT})
endfunction()
