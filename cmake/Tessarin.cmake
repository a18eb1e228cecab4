# Helpers shared by every folder's CMakeLists.txt.

set(TESSARIN_WARNINGS -Wall -Wextra -Werror)

# tessarin_library(NAME SOURCES a.cpp b.cpp LIBS dep1 dep2)
# A static library of one folder.  Its folder is on its users' include path.
function(tessarin_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PUBLIC_INCLUDE" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${TESSARIN_WARNINGS})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_PUBLIC_INCLUDE})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  set_property(GLOBAL APPEND PROPERTY TESSARIN_LIBRARIES ${name})
endfunction()

# tessarin_test(NAME SOURCES a_test.cpp LIBS lib1)
# One test program; every TEST in it becomes a CTest test, run with an
# offscreen display and fresh XDG folders (tests/support sets them up).
function(tessarin_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${TESSARIN_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} testsupport)
  target_compile_definitions(${name} PRIVATE
    TESSARIN_TESTDATA="${CMAKE_CURRENT_SOURCE_DIR}/testdata")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               TIMEOUT 300)
endfunction()

# tessarin_program(NAME SOURCES main.cpp LIBS ...): an installed program.
function(tessarin_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${TESSARIN_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  # Companion programs are found beside the running one, so keep them together.
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  install(TARGETS ${name} RUNTIME DESTINATION bin)
endfunction()

# tessarin_fuzz(NAME SOURCES ${CMAKE_SOURCE_DIR}/fuzz/x_fuzz.cpp LIBS ...)
# A fuzz target (LLVMFuzzerTestOneInput).  In a fuzz build (TESSARIN_FUZZ, clang)
# it is a libFuzzer program; in the ordinary build it is linked with a small
# driver that replays fuzz/corpus/NAME and a bounded number of mutations of it,
# and that replay is a test.
function(tessarin_fuzz name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(TESSARIN_FUZZ)
    add_executable(${name} ${ARG_SOURCES})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    # All in one folder, and one target that builds them all (scripts/fuzz).
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    if(NOT TARGET fuzz_targets)
      add_custom_target(fuzz_targets)
    endif()
    add_dependencies(fuzz_targets ${name})
  else()
    add_executable(${name} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp)
    add_test(NAME fuzz_replay.${name}
             COMMAND ${name} --mutations 2000 ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
    set_tests_properties(fuzz_replay.${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
  endif()
  target_compile_options(${name} PRIVATE ${TESSARIN_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
endfunction()

# tessarin_bench(NAME SOURCES ${CMAKE_SOURCE_DIR}/bench/x_bench.cpp LIBS ...)
# A Google Benchmark program; only built with TESSARIN_BENCH (scripts/bench).
function(tessarin_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT TESSARIN_BENCH)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${TESSARIN_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark testsupport_core)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# tessarin_display_test(NAME SCRIPT TIMEOUT ARGS...): the test NAME, which
# runs the shell script SCRIPT (absolute, or in the calling folder) with ARGS;
# the scripts put themselves on a virtual display and exit 77 (skipped) where
# none can be started.  TIMEOUT in seconds.
function(tessarin_display_test name script timeout)
  if(NOT IS_ABSOLUTE "${script}")
    set(script ${CMAKE_CURRENT_SOURCE_DIR}/${script})
  endif()
  add_test(NAME ${name} COMMAND bash ${script} ${ARGN})
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT ${timeout})
endfunction()

# tessarin_folder_tests(LIBS ...): one test program per *_test.cpp of the folder.
function(tessarin_folder_tests)
  cmake_parse_arguments(ARG "" "PREFIX" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(NOT ARG_PREFIX)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" ARG_PREFIX "${rel}")
  endif()
  foreach(src IN LISTS tests)
    get_filename_component(base ${src} NAME_WE)
    tessarin_test(${ARG_PREFIX}_${base} SOURCES ${src} LIBS ${ARG_LIBS})
  endforeach()
endfunction()

# The sources of a folder: every .cpp but the tests.
function(tessarin_folder_sources out)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "_test\\.cpp$")
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()
