# A suite whose second source was renamed away: the configure must stop and
# name it (this script stands in for a test folder's CMakeLists.txt).
include(${HELPERS})
game_add_test(test_renamed SOURCES ${CMAKE_CURRENT_LIST_FILE} RenamedTest.cpp)
message(FATAL_ERROR "the suite was accepted without RenamedTest.cpp")
