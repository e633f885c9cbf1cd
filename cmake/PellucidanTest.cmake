# Tests find the fixtures through this link beside bin/ (tests/common/testpaths.h): no path of
# this clone is compiled into a test, so another clone's build reuses the cached objects.
if(NOT EXISTS ${CMAKE_BINARY_DIR}/tests-data)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/tests/data ${CMAKE_BINARY_DIR}/tests-data SYMBOLIC)
endif()

# pellucidan_add_test(<name> LABEL core|ui|cli SOURCES a.cpp... [LIBS lib...] [TIMEOUT s])
# One Qt Test executable per unit; runs offscreen, in a UTF-8 locale, with a time-out.
function(pellucidan_add_test name)
  cmake_parse_arguments(T "" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  # Shared test helpers: #include "common/testhelpers.h".
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  pellucidan_warnings(${name})
  pellucidan_use_pch(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    LABELS "${T_LABEL}"
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;QT_LOGGING_RULES=qt.*.debug=false")
endfunction()

# pellucidan_add_benchmark(<name> SOURCES ... LIBS ...): built, never run by ctest.
function(pellucidan_add_benchmark name)
  if(NOT PELLUCIDAN_BUILD_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  pellucidan_warnings(${name})
  pellucidan_use_pch(${name})
endfunction()
