# cmake -D SOURCE_DIR=<dir> -D SHIPPED=<exe> -P BuildShippedProgram.cmake
#
# Brings the shipped 32-bit program, and its log reader, up to date with the
# windows preset, configuring its build the first time. A build for another
# processor runs this so that it makes all that its tests read.

get_filename_component(build_dir ${SHIPPED} DIRECTORY)
if(NOT EXISTS ${build_dir}/CMakeCache.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} --preset windows
    WORKING_DIRECTORY ${SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build --preset windows --target CoolFocus read_log
  WORKING_DIRECTORY ${SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)
if(NOT EXISTS ${SHIPPED})
  message(FATAL_ERROR "The windows preset's build made no ${SHIPPED}: SHIPPED_EXECUTABLE must name its CoolFocus.exe")
endif()
