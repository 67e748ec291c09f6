# cmake -DBUILD_DIR=<build folder> -P FloorsRefuseWidgets.cmake
# Builds the two probes, each a source that includes a widget header and is compiled as the floors
# below the screens are; both must fail, each for the reason the floors give.
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target hlv_widget_probe_by_name
                RESULT_VARIABLE by_name_result OUTPUT_VARIABLE by_name ERROR_VARIABLE by_name)
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target hlv_widget_probe_by_module_path
                RESULT_VARIABLE by_path_result OUTPUT_VARIABLE by_path ERROR_VARIABLE by_path)
if(by_name_result EQUAL 0 OR NOT by_name MATCHES "QWidget: No such file")
  message(FATAL_ERROR "a widget header by its class name compiled below the screens:\n${by_name}")
endif()
if(by_path_result EQUAL 0 OR NOT by_path MATCHES "Qt Widgets is not available on this floor")
  message(FATAL_ERROR "a widget header by its module path compiled below the screens:\n${by_path}")
endif()
