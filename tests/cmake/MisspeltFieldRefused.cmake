# cmake -DBUILD_DIR=<build folder> -P MisspeltFieldRefused.cmake
# A look-up by a record attribute compiles; the same look-up with the attribute's name misspelt does not,
# and fails because the record declares no such attribute.
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target hlv_field_probe
                RESULT_VARIABLE right_result OUTPUT_VARIABLE right ERROR_VARIABLE right)
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target hlv_field_probe_misspelt
                RESULT_VARIABLE wrong_result OUTPUT_VARIABLE wrong ERROR_VARIABLE wrong)
if(NOT right_result EQUAL 0)
  message(FATAL_ERROR "a look-up by a declared attribute did not compile:\n${right}")
endif()
if(wrong_result EQUAL 0 OR NOT wrong MATCHES "langauge")
  message(FATAL_ERROR "a look-up by a misspelt attribute compiled:\n${wrong}")
endif()
