# Fails unless two executables carry the same resources, byte for byte: the
# manifest, the version block, the icon and the stored descriptions. The
# tests of one build then hold for the other's resources too.
#   cmake -D RC_COMPILER=windres -D SHIPPED=a.exe -D TESTED=b.exe -P CompareResources.cmake
foreach(variable RC_COMPILER SHIPPED TESTED)
  if(NOT ${variable})
    message(FATAL_ERROR "CompareResources: ${variable} is not set")
  endif()
endforeach()

set(compiled)
foreach(executable ${SHIPPED} ${TESTED})
  cmake_path(GET executable FILENAME name)
  string(MD5 key "${executable}")
  set(resources "${CMAKE_CURRENT_BINARY_DIR}/resources-${key}-${name}.res")
  # windres reads an executable's resource section as COFF input.
  execute_process(COMMAND ${RC_COMPILER} -J coff -i ${executable} -O res -o ${resources}
    RESULT_VARIABLE failed ERROR_VARIABLE error)
  if(failed)
    message(FATAL_ERROR "CompareResources: cannot read the resources of ${executable}: ${error}")
  endif()
  list(APPEND compiled ${resources})
endforeach()

list(GET compiled 0 shipped)
list(GET compiled 1 tested)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${shipped} ${tested} RESULT_VARIABLE differ)
file(REMOVE ${compiled})
if(differ)
  message(FATAL_ERROR "CompareResources: the resources of ${TESTED} differ from those of ${SHIPPED}")
endif()
message(STATUS "CompareResources: ${TESTED} and ${SHIPPED} carry the same resources")
