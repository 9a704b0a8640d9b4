# Writes the symbols the game library defines, demangled, one a line: the
# rows check reads the classes and functions of the tree as built from it.
# Run as: cmake -DNM=<nm> -DARCHIVE=<libgame_core.a> -DOUT=<file> -P DefinedNames.cmake
if(NOT NM OR NOT ARCHIVE OR NOT OUT)
  message(FATAL_ERROR "DefinedNames.cmake needs NM, ARCHIVE and OUT")
endif()
execute_process(COMMAND ${NM} -C --defined-only ${ARCHIVE}
                OUTPUT_FILE ${OUT}.part RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} could not list ${ARCHIVE}: ${errors}")
endif()
file(RENAME ${OUT}.part ${OUT})
