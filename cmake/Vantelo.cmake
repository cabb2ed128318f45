# Helpers shared by every module of the suite.

add_compile_options(-Wall -Wextra -Wno-unused-parameter)

# vantelo_module_tests(<module> <libraries...>)
# Builds <module>/tests/*_test.cpp into one test executable and
# <module>/tests/tools/*.cpp into small executables that the tests may start
# (cross-process cases); their folder is given to the tests as TEST_TOOLS_DIR.
function(vantelo_module_tests module)
  set(libs ${ARGN})
  file(GLOB tools CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/tools/*.cpp)
  set(tools_dir ${CMAKE_CURRENT_BINARY_DIR}/test-tools)
  set(tool_targets)
  foreach(src IN LISTS tools)
    get_filename_component(name ${src} NAME_WE)
    set(target ${module}_tool_${name})
    add_executable(${target} ${src})
    target_link_libraries(${target} PRIVATE ${libs})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name}
      RUNTIME_OUTPUT_DIRECTORY ${tools_dir})
    list(APPEND tool_targets ${target})
  endforeach()

  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT tests)
    return()
  endif()
  add_executable(${module}_tests ${tests})
  target_link_libraries(${module}_tests PRIVATE ${libs} vantelo_test_main Qt6::Test GTest::gtest GTest::gmock)
  target_compile_definitions(${module}_tests PRIVATE
    TEST_TOOLS_DIR="${tools_dir}"
    TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests"
    SUITE_DIR="${SUITE_DIR}")
  if(tool_targets)
    add_dependencies(${module}_tests ${tool_targets})
  endif()
  gtest_discover_tests(${module}_tests
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST
    # The test names are gtest's own (each case named by its generator),
    # never a parameter's printed value.
    NO_PRETTY_VALUES)
endfunction()

# vantelo_ship_data(<target> <folder>)
# Copies the files of <folder> into the suite folder, turning UTF-8 text into
# Windows-1252 (the build fails on a character the code page lacks).
function(vantelo_ship_data target folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
  set(outputs)
  foreach(rel IN LISTS files)
    set(out ${SUITE_DIR}/${rel})
    add_custom_command(OUTPUT ${out}
      COMMAND to_cp1252 ${folder}/${rel} ${out}
      DEPENDS ${folder}/${rel} to_cp1252
      COMMENT "Shipping ${rel}" VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  add_custom_target(${target}_data ALL DEPENDS ${outputs})
endfunction()

# vantelo_program(<name> [LIBS ...])
# One executable of the suite, built from the folder's sources: every .cpp
# but main.cpp goes into the library <name>_forms (which the tests link),
# main.cpp into the executable, placed in the suite folder. The folder's
# data/ ships with it; its tests/ are the program's tests.
function(vantelo_program name)
  cmake_parse_arguments(P "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/*.h)
  add_library(${name}_forms STATIC ${sources})
  target_include_directories(${name}_forms PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(${name}_forms PUBLIC vantelo_common ${P_LIBS})
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_forms)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SUITE_DIR})
  # The suite folder is what a school copies to its machines: its programs
  # carry no debug information (their libraries and the tests keep theirs).
  target_link_options(${name} PRIVATE LINKER:--strip-debug)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/data)
    vantelo_ship_data(${name} ${CMAKE_CURRENT_SOURCE_DIR}/data)
  endif()
  vantelo_module_tests(${name} ${name}_forms)
  if(TARGET ${name}_tests)
    add_dependencies(${name}_tests ${name})
  endif()
endfunction()

# vantelo_picture_sheet(<description> <output name>)
# Draws a picture sheet into the suite folder from its text description with
# make_sheets, again whenever the description or the tool changes. Every
# sheet is part of the target picture_sheets.
function(vantelo_picture_sheet description name)
  get_filename_component(source ${description} ABSOLUTE)
  set(out ${SUITE_DIR}/${name})
  add_custom_command(OUTPUT ${out}
    COMMAND make_sheets ${source} ${out}
    DEPENDS ${source} make_sheets
    COMMENT "Drawing ${name}" VERBATIM)
  string(MAKE_C_IDENTIFIER ${name} id)
  add_custom_target(sheet_${id} ALL DEPENDS ${out})
  if(NOT TARGET picture_sheets)
    add_custom_target(picture_sheets)
  endif()
  add_dependencies(picture_sheets sheet_${id})
endfunction()
