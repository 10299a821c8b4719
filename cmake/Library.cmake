# The calendar as a library for other programs: libcncal, shared (versioned) and static, made
# of the civil-date core, the engine, the day information and the public functions; installed
# with its headers (include/cncal/), a CMake package and a pkg-config file:
#
#   find_package(cncal REQUIRED)
#   target_link_libraries(app PRIVATE cncal::calendar)    # or cncal::calendar_static
#
# The targets are named cncal_calendar* here, since cncal is the command-line program.
# Everything installed goes to the component "development" except the shared library itself,
# which the programs' package carries (see Install.cmake).
include(CMakePackageConfigHelpers)

# The day information converts texts with OpenCC, which it loads at run time (dlopen) when a
# text in traditional characters is asked for: neither library links it.

set(_cncal_parts platform_core cncalendar_engine chncalendar_use_code chncalendar_use
    cncal_library cncal_library_c)
set_property(TARGET platform_core cncalendar_engine chncalendar_use_code chncalendar_use
             PROPERTY POSITION_INDEPENDENT_CODE ON)
# Every symbol of the parts is hidden except the public namespace's, which its headers mark
# visible (cncal/Namespace.h): the shared library exports no more, and the static archive's
# internal symbols can be made local (below).
set_property(TARGET ${_cncal_parts} PROPERTY CXX_VISIBILITY_PRESET hidden)
set_property(TARGET ${_cncal_parts} PROPERTY VISIBILITY_INLINES_HIDDEN ON)
set(_cncal_objects)
foreach(part IN LISTS _cncal_parts)
  list(APPEND _cncal_objects $<TARGET_OBJECTS:${part}>)
endforeach()

add_library(cncal_calendar SHARED ${_cncal_objects})
add_library(cncal_calendar_static STATIC ${_cncal_objects})
add_library(cncal::calendar ALIAS cncal_calendar)
add_library(cncal::calendar_static ALIAS cncal_calendar_static)
foreach(target cncal_calendar cncal_calendar_static)
  add_dependencies(${target} ${_cncal_parts})
  target_include_directories(${target} INTERFACE
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_compile_features(${target} INTERFACE cxx_std_20)
  target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
  set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX OUTPUT_NAME cncal
                        AUTOMOC OFF)
endforeach()
# Only the public namespace leaves the shared library: the engine and the day information
# stay internal, so they can change without breaking programs linked against it.
set(_cncal_symbols ${CMAKE_CURRENT_LIST_DIR}/cncal.map)
target_link_options(cncal_calendar PRIVATE -Wl,--version-script=${_cncal_symbols})
# Every symbol resolved at link time, except in the instrumented builds, whose sanitizer
# run-time the programs bring.
if(NOT CNCAL_SANITIZE AND NOT CNCAL_FUZZ)
  target_link_options(cncal_calendar PRIVATE -Wl,--no-undefined)
endif()
set_target_properties(cncal_calendar PROPERTIES
  VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR} EXPORT_NAME calendar
  LINK_DEPENDS ${_cncal_symbols})
set_target_properties(cncal_calendar_static PROPERTIES EXPORT_NAME calendar_static)

set(CNCAL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/cncal)
install(TARGETS cncal_calendar cncal_calendar_static EXPORT cncalTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT programs
          NAMELINK_COMPONENT development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/cncal ${PROJECT_BINARY_DIR}/include/cncal
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development
        FILES_MATCHING PATTERN "*.h")
install(EXPORT cncalTargets NAMESPACE cncal:: DESTINATION ${CNCAL_CMAKE_DIR}
        COMPONENT development)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/cncalConfig.cmake.in
  ${PROJECT_BINARY_DIR}/cncalConfig.cmake INSTALL_DESTINATION ${CNCAL_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/cncalConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/cncalConfig.cmake ${PROJECT_BINARY_DIR}/cncalConfigVersion.cmake
        DESTINATION ${CNCAL_CMAKE_DIR} COMPONENT development)

# pkg-config: the prefix is found from the file's own place, so the file also serves a
# prefix given at install time (cmake --install --prefix, a Debian package under /usr).
set(_cncal_pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH _cncal_pc_to_prefix /prefix/${_cncal_pc_dir} /prefix)
string(REGEX REPLACE "/$" "" CNCAL_PC_PREFIX "\${pcfiledir}/${_cncal_pc_to_prefix}")
set(CNCAL_PC_LIBS_PRIVATE "")
foreach(_lib IN LISTS CMAKE_DL_LIBS)
  string(APPEND CNCAL_PC_LIBS_PRIVATE " -l${_lib}")
endforeach()
# The library is C++: a C program linking libcncal.a statically needs the C++ run-time too.
string(APPEND CNCAL_PC_LIBS_PRIVATE " -lstdc++ -lm")
configure_file(${CMAKE_CURRENT_LIST_DIR}/cncal.pc.in ${PROJECT_BINARY_DIR}/cncal.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/cncal.pc DESTINATION ${_cncal_pc_dir} COMPONENT development)
