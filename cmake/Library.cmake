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

# The public functions (cncal_library, and the C interface over them, cncal_library_c) are
# the roots: of the civil-date core, the engine and
# the day information, both libraries take the objects those functions reach and no others,
# from one archive of the parts, as a linker takes members of an archive. So the script
# conversion and its loading of OpenCC, which no public function uses, stay out, and so does
# every part only the programs use.
set(_cncal_parts platform_core cncalendar_engine chncalendar_use_code chncalendar_use)
set_property(TARGET ${_cncal_parts} PROPERTY POSITION_INDEPENDENT_CODE ON)
# Every symbol of the parts is hidden except the public namespace's, which its headers mark
# visible (cncal/Namespace.h): the shared library exports no more, and the static archive's
# internal symbols are made local (below).
# (The standard library's inline functions keep the visibility its headers give them, so
# that their instances in the static library stay the weak, shared copies every object has.)
set_property(TARGET ${_cncal_parts} cncal_library cncal_library_c
             PROPERTY CXX_VISIBILITY_PRESET hidden)
set(_cncal_part_objects)
foreach(part IN LISTS _cncal_parts)
  list(APPEND _cncal_part_objects $<TARGET_OBJECTS:${part}>)
endforeach()
add_library(cncal_parts_archive STATIC ${_cncal_part_objects})
add_dependencies(cncal_parts_archive ${_cncal_parts})
set_target_properties(cncal_parts_archive PROPERTIES LINKER_LANGUAGE CXX AUTOMOC OFF)

add_library(cncal_calendar SHARED $<TARGET_OBJECTS:cncal_library>
            $<TARGET_OBJECTS:cncal_library_c>)
target_link_libraries(cncal_calendar PRIVATE $<BUILD_INTERFACE:cncal_parts_archive>)

# The static library is one relocatable object: the roots and the archive's members they
# reach, linked together (ld -r), and then every symbol of hidden visibility renamed and made
# local (LocalizeHidden.cmake: readelf, objcopy --redefine-syms --localize-hidden), so that it
# defines cncal:: alone, as the shared library exports. Nothing internal can then clash with a
# program's own symbols, and the standard library's template instances it holds stay weak, to
# merge with the program's.
set(_cncal_static_object ${CMAKE_CURRENT_BINARY_DIR}/cncal_static.o)
# objcopy refuses the one object of a clang fuzzing build once the C interface is in it; such a
# build's libraries are never installed, so there the object keeps its symbols as they are.
if(CNCAL_FUZZ)
  set(_cncal_localize ${CMAKE_COMMAND} -E copy ${_cncal_static_object}.partial
      ${_cncal_static_object})
else()
  set(_cncal_localize ${CMAKE_COMMAND} -DREADELF=${CMAKE_READELF} -DOBJCOPY=${CMAKE_OBJCOPY}
      -DINPUT=${_cncal_static_object}.partial -DOUTPUT=${_cncal_static_object}
      -P ${CMAKE_CURRENT_LIST_DIR}/LocalizeHidden.cmake)
endif()
add_custom_command(
  OUTPUT ${_cncal_static_object}
  COMMAND ${CMAKE_LINKER} -r -o ${_cncal_static_object}.partial $<TARGET_OBJECTS:cncal_library>
          $<TARGET_OBJECTS:cncal_library_c>
          $<TARGET_FILE:cncal_parts_archive>
  COMMAND ${_cncal_localize}
  COMMAND ${CMAKE_COMMAND} -E remove ${_cncal_static_object}.partial
  DEPENDS cncal_library cncal_library_c cncal_parts_archive $<TARGET_OBJECTS:cncal_library>
          $<TARGET_OBJECTS:cncal_library_c>
          $<TARGET_FILE:cncal_parts_archive> ${CMAKE_CURRENT_LIST_DIR}/LocalizeHidden.cmake
  COMMAND_EXPAND_LISTS
  COMMENT "Linking the static library's one object"
  VERBATIM)
set_source_files_properties(${_cncal_static_object} PROPERTIES EXTERNAL_OBJECT ON GENERATED ON)
add_library(cncal_calendar_static STATIC ${_cncal_static_object})
# Built from one object, the archive tells CMake no language of its own: a C program that links
# it needs the C++ run-time named (a C++ program's driver adds it anyway).
target_link_libraries(cncal_calendar_static INTERFACE "$<$<LINK_LANGUAGE:C>:stdc++>"
                      "$<$<LINK_LANGUAGE:C>:m>")

add_library(cncal::calendar ALIAS cncal_calendar)
add_library(cncal::calendar_static ALIAS cncal_calendar_static)
foreach(target cncal_calendar cncal_calendar_static)
  target_include_directories(${target} INTERFACE
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_compile_features(${target} INTERFACE cxx_std_20)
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
# The libraries need no library of their own beyond the C++ run-time.
set(CNCAL_PC_LIBS_PRIVATE "")
# The library is C++: a C program linking libcncal.a statically needs the C++ run-time too.
string(APPEND CNCAL_PC_LIBS_PRIVATE " -lstdc++ -lm")
configure_file(${CMAKE_CURRENT_LIST_DIR}/cncal.pc.in ${PROJECT_BINARY_DIR}/cncal.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/cncal.pc DESTINATION ${_cncal_pc_dir} COMPONENT development)
