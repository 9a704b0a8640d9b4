# game_check_headers(<target> ROOTS <folders>... LIBS <targets>...)
# Every header under the folders compiles on its own: one generated source per
# header includes it and nothing else, and the object library <target> builds
# them all with the project's warning flags (no sanitizers, which only make the
# compile slower). A header that leans on what its includer happened to
# include first fails the build, naming itself.
function(game_check_headers target)
  cmake_parse_arguments(ARG "" "" "ROOTS;LIBS" ${ARGN})
  set(sources "")
  foreach(root IN LISTS ARG_ROOTS)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${root}/*.h)
    foreach(header IN LISTS headers)
      set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}/${header}.cpp)
      # Written only when it changes, so a configure rebuilds nothing.
      file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n" @ONLY)
      list(APPEND sources ${source})
    endforeach()
  endforeach()
  add_library(${target} OBJECT ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  set(options -Wall -Wextra)
  if(GAME_WERROR)
    list(APPEND options -Werror)
  endif()
  set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "${options}")
endfunction()
