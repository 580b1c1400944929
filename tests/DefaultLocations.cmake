# Configures a scratch build with the default settings and checks that its fixed
# locations, and the install destination of zemta, are the product's own.
# Run with -DSOURCE_DIR=... -DSCRATCH_DIR=... -DGENERATOR=...
file(REMOVE_RECURSE "${SCRATCH_DIR}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${SCRATCH_DIR}" -G "${GENERATOR}" -DZEMTA_TESTS=OFF
  RESULT_VARIABLE configured
  OUTPUT_VARIABLE configureOutput
  ERROR_VARIABLE configureOutput)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "configuring the default build failed:\n${configureOutput}")
endif()

file(READ "${SCRATCH_DIR}/generated/build_settings.h" settings)
foreach(expected
    "#define ZEMTA_HOME_DIR \"/opt/orvex/zemta/\""
    "#define ZEMTA_LSI_DIR \"/usr/lib/zemta/\""
    "#define ZEMTA_QVKI_LOG_FILE \"/var/log/QVKI.log\"")
  string(FIND "${settings}" "${expected}\n" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "build_settings.h lacks: ${expected}\n${settings}")
  endif()
endforeach()

file(READ "${SCRATCH_DIR}/cmake_install.cmake" install)
string(FIND "${install}" "file(INSTALL DESTINATION \"/opt/orvex/zemta\" TYPE EXECUTABLE" found)
if(found EQUAL -1)
  message(FATAL_ERROR "zemta is not installed to /opt/orvex/zemta/:\n${install}")
endif()
file(REMOVE_RECURSE "${SCRATCH_DIR}")
