# hlv_rescan_on_new_files(<target> <sources>)
# moc's step in an existing build folder only watches the files it saw last time: when the target
# gains or loses a file, make it scan again.
function(hlv_rescan_on_new_files target srcs)
  string(SHA256 listing "${srcs}")
  if(NOT "${listing}" STREQUAL "${HLV_LISTING_${target}}")
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
    set(HLV_LISTING_${target} "${listing}" CACHE INTERNAL "")
  endif()
endfunction()

# hlv_house_rules(<target> <widget_free>)
# What every library of the house's own code keeps to: text from a char* says its encoding
# (QLatin1String, QStringLiteral, QString::fromUtf8), and a widget-free one (widget_free true) cannot
# include a Qt Widgets header, even by its module path: it fails to compile.
function(hlv_house_rules target widget_free)
  target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII)
  if(widget_free)
    target_include_directories(${target} BEFORE PRIVATE "${CMAKE_SOURCE_DIR}/cmake/widget-free")
  endif()
endfunction()

# hlv_add_floor(<target> DIR <folder> [EXCLUDE <sub-folders...>] [WIDGET_FREE] [DEPS <targets...>])
# One static library per floor of the house, from every source below its folder (but the sub-folders
# named in EXCLUDE, which are libraries of their own). Layouts (.ui) beside the screens are compiled by
# uic: a screen's header includes its "ui_<Screen>.h". A WIDGET_FREE floor cannot include a Qt Widgets
# header, even by its module path: it fails to compile.
function(hlv_add_floor target)
  cmake_parse_arguments(ARG "WIDGET_FREE" "DIR" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       "${ARG_DIR}/*.cpp" "${ARG_DIR}/*.h" "${ARG_DIR}/*.ui")
  foreach(sub IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "^${ARG_DIR}/${sub}/")
  endforeach()
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  set(cpps ${srcs})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  if(cpps)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}" "${HLV_GENERATED_DIR}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    hlv_house_rules(${target} "${ARG_WIDGET_FREE}")
    set(layouts ${srcs})
    list(FILTER layouts INCLUDE REGEX "\\.ui$")
    if(layouts)
      # Screen headers include their compiled layouts, so whoever includes a screen sees them too.
      set_target_properties(${target} PROPERTIES AUTOUIC ON)
      target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include")
    endif()
    hlv_rescan_on_new_files(${target} "${srcs}")
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${CMAKE_SOURCE_DIR}" "${HLV_GENERATED_DIR}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# hlv_add_tests(<folder under tests/> [EXCLUDE <sub-folders...>] [WIDGETS] DEPS <targets...>)
# One test program per *_test.cpp below tests/<folder> (but the sub-folders named in EXCLUDE), each
# one ctest entry. WIDGETS tests run in a QApplication; the others in a QCoreApplication, without Qt
# Widgets on their include path.
function(hlv_add_tests folder)
  cmake_parse_arguments(ARG "WIDGETS" "" "DEPS;EXCLUDE" ${ARGN})
  set(dir "${CMAKE_SOURCE_DIR}/tests/${folder}")
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS "${dir}/*_test.cpp")
  foreach(sub IN LISTS ARG_EXCLUDE)
    list(FILTER tests EXCLUDE REGEX "^${dir}/${sub}/")
  endforeach()
  set(main hlv_test_main)
  if(ARG_WIDGETS)
    set(main hlv_test_main_widgets)
  endif()
  foreach(test_src IN LISTS tests)
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/tests" "${test_src}")
    string(REGEX REPLACE "\\.cpp$" "" name "${rel}")
    string(REPLACE "/" "_" name "${name}")
    add_executable(${name} "${test_src}")
    # A test may bind a small layout of its own (a .ui beside it).
    set_target_properties(${name} PROPERTIES AUTOUIC ON)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} hlv_test_support ${main} GTest::gtest)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HALVORA_RESOURCES=${HLV_RESOURCE_DIR};HALVORA_SMS_BACKEND=loopback"
      TIMEOUT 300)
    add_dependencies(${name} hlv_resources)
  endforeach()
endfunction()
