# cmake -DBUILD_DIR=<build folder> -DWORK_DIR=<empty scratch folder> -DEDITION=<edition> -DCIPHER=<cipher word>
#       -DLOADER_TEST=<the module loader's test program> -P InstalledClientStarts.cmake
# Installs the client into a fresh prefix, then runs the installed client offscreen, with no
# resource folder named in its environment and a home of its own, until it has painted its first
# screen: it must find its resources in the prefix.
file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "install failed:\n${out}")
endif()
file(GLOB dictionaries "${prefix}/share/halvora/*.plist")
foreach(expected bin/halvora lib/halvora/libhalvora_net.so lib/halvora/libhalvora_barcode.so
                 share/applications/halvora.desktop
                 share/halvora/deployment share/halvora/images share/halvora/certificates)
  if(NOT EXISTS "${prefix}/${expected}")
    message(FATAL_ERROR "not installed: ${expected}")
  endif()
endforeach()
list(LENGTH dictionaries count)
if(count LESS 16)
  message(FATAL_ERROR "${count} dictionaries installed, not the sixteen")
endif()
if(EXISTS "${prefix}/share/halvora/CMakeFiles" OR EXISTS "${prefix}/share/halvora/cmake_install.cmake")
  message(FATAL_ERROR "the build's own files were installed as resources")
endif()

# The installed modules load from where they were installed (their libraries resolve there).
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "HALVORA_MODULES=${prefix}/lib/halvora"
                        "${LOADER_TEST}" --gtest_filter=ModuleLoader.LoadsEachModuleFromItsFolder
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
foreach(module net barcode)
  if(NOT result EQUAL 0 OR NOT out MATCHES "loaded ${prefix}/lib/halvora/libhalvora_${module}.so")
    message(FATAL_ERROR "the installed ${module} module does not load:\n${out}")
  endif()
endforeach()

file(MAKE_DIRECTORY "${WORK_DIR}/home")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=HALVORA_RESOURCES
          "HOME=${WORK_DIR}/home" "XDG_DATA_HOME=${WORK_DIR}/home/data" "XDG_CONFIG_HOME=${WORK_DIR}/home/config"
          "XDG_RUNTIME_DIR=${WORK_DIR}/home" "DBUS_SESSION_BUS_ADDRESS=unix:path=${WORK_DIR}/no-bus"
          QT_QPA_PLATFORM=offscreen HALVORA_SMS_BACKEND=loopback HALVORA_EXIT_AFTER_FIRST_PAINT=1
          "${prefix}/bin/halvora"
  WORKING_DIRECTORY "${WORK_DIR}"
  TIMEOUT 120
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(CIPHER STREQUAL "AES" AND NOT EDITION STREQUAL "sorbel")
  # Only sorbel has a default AES key: an AES build of another edition has no key for its first
  # message, so the installed client refuses to start and names that setting (having read its
  # deployment file from the prefix).
  if(result EQUAL 0 OR NOT out MATCHES "Halvora cannot start"
     OR NOT out MATCHES "\n  defaultAesKey: the ${EDITION} edition has none[^\n]*\n?$")
    message(FATAL_ERROR "the installed ${EDITION} AES client did not refuse to start for its missing AES key:\n${out}")
  endif()
  message(STATUS "${out}")
  return()
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed client ended with ${result}:\n${out}")
endif()
if(NOT out MATCHES "first screen painted: LanguageSelectionViewController from ${prefix}/share/halvora\n")
  message(FATAL_ERROR "the installed client did not show its first screen from its own resources:\n${out}")
endif()
# Its modules, loaded on first use, are looked for in the prefix too.
if(NOT out MATCHES "\nmodules from ${prefix}/lib/halvora\n")
  message(FATAL_ERROR "the installed client does not look for its modules in its prefix:\n${out}")
endif()
message(STATUS "${out}")
