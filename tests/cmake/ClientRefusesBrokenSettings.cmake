# cmake -DCLIENT=<client program> -DRESOURCES=<the build's resource folder> -DEDITION=<edition>
#       -DWORK_DIR=<empty scratch folder> -P ClientRefusesBrokenSettings.cmake
# Starts the real client on a copy of its resources whose deployment file is broken, one way per
# case: each start must be refused with the setting named, a non-zero exit status, and nothing
# written where the client keeps its data. The untouched copy must start (the cases are not refused
# for another reason).
cmake_policy(SET CMP0007 NEW)
file(REMOVE_RECURSE "${WORK_DIR}")
file(COPY "${RESOURCES}/" DESTINATION "${WORK_DIR}/resources" PATTERN CMakeFiles EXCLUDE)
set(ini "${WORK_DIR}/resources/deployment/${EDITION}.ini")
file(READ "${ini}" original)

function(start_client case_dir result_var output_var)
  file(MAKE_DIRECTORY "${case_dir}/home")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env "HALVORA_RESOURCES=${WORK_DIR}/resources"
            "HOME=${case_dir}/home" "XDG_DATA_HOME=${case_dir}/home/data" "XDG_CONFIG_HOME=${case_dir}/home/config"
            "XDG_RUNTIME_DIR=${case_dir}/home" "DBUS_SESSION_BUS_ADDRESS=unix:path=${case_dir}/no-bus"
            QT_QPA_PLATFORM=offscreen HALVORA_SMS_BACKEND=loopback HALVORA_EXIT_AFTER_FIRST_PAINT=1 "${CLIENT}"
    WORKING_DIRECTORY "${case_dir}"
    TIMEOUT 120
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${out}" PARENT_SCOPE)
endfunction()

# name, the line pattern replaced, its replacement, what the refusal must name.
set(cases
  "no-password|\ndefaultApplicationPassword=[^\n]*|\n|defaultApplicationPassword: missing"
  "short-3des|\ntripleDesKey=[^\n]*|\ntripleDesKey=\"5EA1F00D\"|tripleDesKey: must be 32 hexadecimal digits"
  "equal-halves|\ntripleDesKey=[^\n]*|\ntripleDesKey=\"0123456789ABCDEF0123456789ABCDEF\"|tripleDesKey: its two halves are equal"
  "garbage-sms-centre|\nsmsCenterTestNumber=[^\n]*|\nsmsCenterTestNumber=\"+98 && rm -rf x\"|smsCenterTestNumber: must be"
  "bad-host|\nwebServiceProductionHost=[^\n]*|\nwebServiceProductionHost=\"bank host/x\"|webServiceProductionHost: must be"
  "short-passphrase|\nclientCertificatePassphrase=[^\n]*|\nclientCertificatePassphrase=\"614\"|clientCertificatePassphrase: must be 6 digits"
  "empty-file|||deployment")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 pattern)
  list(GET parts 2 replacement)
  list(GET parts 3 expected)
  if(pattern STREQUAL "")
    set(broken "")
  else()
    string(REGEX REPLACE "${pattern}" "${replacement}" broken "${original}")
  endif()
  file(WRITE "${ini}" "${broken}")
  start_client("${WORK_DIR}/${name}" result out)
  if(result EQUAL 0 OR NOT result MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${name}: the client was not refused (${result}):\n${out}")
  endif()
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1 OR NOT out MATCHES "Halvora cannot start")
    message(FATAL_ERROR "${name}: the refusal does not name \"${expected}\":\n${out}")
  endif()
  file(GLOB_RECURSE written "${WORK_DIR}/${name}/home/*")
  if(written)
    message(FATAL_ERROR "${name}: a refused client wrote ${written}")
  endif()
  message(STATUS "${name}: refused, exit ${result}")
endforeach()

file(WRITE "${ini}" "${original}")
start_client("${WORK_DIR}/untouched" result out)
if(NOT result EQUAL 0 OR NOT out MATCHES "first screen painted")
  message(FATAL_ERROR "the client with its own settings did not start (${result}):\n${out}")
endif()
