# _zemta_exclude(LIST base entries...): drops each entry (a file, or a folder with all below it).
function(_zemta_exclude list base)
  set(_kept)
  foreach(_file IN LISTS ${list})
    set(_drop FALSE)
    foreach(_ex IN LISTS ARGN)
      string(FIND "${_file}" "${base}/${_ex}/" _at)
      if(_file STREQUAL "${base}/${_ex}" OR _at EQUAL 0)
        set(_drop TRUE)
      endif()
    endforeach()
    if(NOT _drop)
      list(APPEND _kept ${_file})
    endif()
  endforeach()
  set(${list} ${_kept} PARENT_SCOPE)
endfunction()

# zemta_layer(NAME DIR [deps...] [EXCLUDE files or folders...])
# A static library of every .cpp below DIR; a layer without sources is a configure error.
function(zemta_layer name dir)
  cmake_parse_arguments(L "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  _zemta_exclude(srcs ${CMAKE_SOURCE_DIR} ${L_EXCLUDE})
  if(NOT srcs)
    message(FATAL_ERROR "layer ${name} has no sources in ${dir}")
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_UNPARSED_ARGUMENTS})
endfunction()

# zemta_test_suite(NAME DIR deps... [LOCK resource] [EXCLUDE folders...]): one GoogleTest
# executable of every .cpp below tests/DIR, less the EXCLUDE folders (relative to tests/).
# LOCK serialises the suite's tests (they share the build tree's fixed locations).
function(zemta_test_suite name dir)
  cmake_parse_arguments(T "" "LOCK" "EXCLUDE" ${ARGN})
  set(_props TIMEOUT 120)
  if(T_LOCK)
    list(APPEND _props RESOURCE_LOCK ${T_LOCK})
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  _zemta_exclude(srcs ${CMAKE_SOURCE_DIR}/tests ${T_EXCLUDE})
  if(NOT srcs)
    message(FATAL_ERROR "test suite ${name} has no sources in tests/${dir}")
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_UNPARSED_ARGUMENTS} zemta_test_support GTest::gmock GTest::gtest_main GTest::gtest)
  target_compile_definitions(${name} PRIVATE
    ZEMTA_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ZEMTA_TEST_BINARY_DIR="${CMAKE_BINARY_DIR}"
    ZEMTA_TEST_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  # Parameterised cases are named by their rows: the ctest name is the gtest name, without the
  # printed row.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ${_props})
  add_test(NAME ${name}_case_names
    COMMAND ${CMAKE_COMMAND} -DSUITE=$<TARGET_FILE:${name}> -P ${CMAKE_SOURCE_DIR}/tests/ParameterNames.cmake)
  set_tests_properties(${name}_case_names PROPERTIES TIMEOUT 60)
endfunction()
