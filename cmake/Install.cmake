# Installation layout and the Debian package. The programs get installed names of their own;
# everything they need at run time is compiled in, so the build tree is not needed.
include(GNUInstallDirs)
# Debian packages: the programs (with the shared library), cncal-dev for building against the
# library (headers, static library, CMake package, pkg-config file) and, when it is built,
# python3-cncal (the Python module).
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME programs)
include(Library)

set(CNCAL_NAMING_PROGRAM gongsi-qiming)
set(CNCAL_CALENDAR_PROGRAM wannianli)

if(TARGET ${CNCAL_NAMING_PROGRAM})
  install(PROGRAMS $<TARGET_FILE:${CNCAL_NAMING_PROGRAM}> DESTINATION ${CMAKE_INSTALL_BINDIR}
          RENAME gongsi-qiming)
endif()
if(TARGET ${CNCAL_CALENDAR_PROGRAM})
  install(TARGETS ${CNCAL_CALENDAR_PROGRAM} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET cncal)
  install(TARGETS cncal RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/cncal.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# The official holidays are compiled into the programs; the files are installed beside them as
# the reference for a user's own file of the same format (~/.local/share/cncal/holidays.txt).
set(_holiday_data ${PROJECT_SOURCE_DIR}/calendar/dayinfo/data)
install(FILES ${_holiday_data}/official-holidays.txt ${_holiday_data}/official-holidays-tw.txt
              ${_holiday_data}/official-holidays-hk.txt ${_holiday_data}/official-holidays-mo.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/cncal)

if(CNCAL_GUI)
  set(_pkg ${PROJECT_SOURCE_DIR}/packaging)
  foreach(app GongsiQiming:naming Wannianli:calendar)
    string(REPLACE ":" ";" app ${app})
    list(GET app 0 id)
    list(GET app 1 icon)
    install(FILES ${_pkg}/org.cncal.${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${_pkg}/icons/cncal-${icon}.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME org.cncal.${id}.svg)
    foreach(size 16 32 48 64 128 256)
      install(FILES ${_pkg}/icons/cncal-${icon}-${size}.png
              DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
              RENAME org.cncal.${id}.png)
    endforeach()
  endforeach()
  install(FILES ${_pkg}/org.cncal.Wannianli.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

set(CPACK_PACKAGE_NAME cncal)
set(CPACK_PACKAGE_VENDOR "cncal")
set(CPACK_PACKAGE_CONTACT "cncal maintainers <maintainers@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Perpetual Chinese calendar, company-name generator and cncal")
set(CPACK_PACKAGE_DESCRIPTION "A Qt desktop perpetual calendar (万年历) with lunar dates, solar terms, festivals, sexagenary names and reign eras; a company-name generator; and cncal, the calendar on the command line.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_STRIP_FILES TRUE)
# Qt runtime, Qt's own Chinese texts (its dialogs' buttons; see platform/qt/Translations.cpp) and
# the fonts the face names map to (see platform/qt/Fonts.cpp), and OpenCC with its conversion
# profiles for the texts in traditional characters (calendar/dayinfo/ChnScript.cpp), which the
# programs load at run time (dlopen) and so no shared-library scan would find.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 (>= 6.2), libqt6gui6 (>= 6.2), libqt6core6 (>= 6.2), qt6-qpa-plugins, qt6-translations-l10n, libc6, libstdc++6, fonts-noto-cjk, fonts-liberation, fonts-lato, libopencc1.1 (>= 1.1.6), libopencc-data (>= 1.1.6)")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL programs development)
if(TARGET cncal_python)
  list(APPEND CPACK_COMPONENTS_ALL python)
endif()
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME cncal)
# The shared library's shlibs file and the ldconfig trigger.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
# CPack writes the package summary as the first line of each description.
set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME cncal-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
    "cncal (= ${PROJECT_VERSION}), pkg-config")
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "Development files of the calendar library: headers (include/cncal/), the static library, the CMake package (find_package(cncal), cncal::calendar) and the pkg-config file (cncal) of the calendar library: civil and lunar dates, solar terms with their moments, sexagenary names, festivals, reign eras, the almanac and the official holidays.")
# python3-cncal: the Python module alone (it carries the static library inside), for the
# Python 3 it was built for, whose ABI its file name names (cncal.cpython-311-...so).
set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-cncal)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
if(TARGET cncal_python)
  math(EXPR _python_next_minor "${Python3_VERSION_MINOR} + 1")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
      "python3 (>= ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR}), python3 (<< ${Python3_VERSION_MAJOR}.${_python_next_minor}), libc6, libstdc++6, libgcc-s1")
endif()
set(CPACK_DEBIAN_PYTHON_DESCRIPTION "The Chinese calendar for Python 3 (import cncal): lunar dates both ways, the 24 solar terms with their moments as datetime in UTC+8, every text of a day (sexagenary names, animal, festivals, reign era, the almanac with its judgements) and the official days off and working days of the mainland, Taiwan, Hong Kong and Macau. Takes and gives datetime.date, converting to the Julian calendar before 1582-10-15 by the Julian Day Number.")
set(CPACK_GENERATOR DEB)
include(CPack)
