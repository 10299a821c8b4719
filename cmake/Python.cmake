# Whether to build the Python module (python/): CNCAL_PYTHON is ON, OFF or AUTO, which builds it
# when pybind11 is there for the system's Python 3 (Debian: python3-dev, pybind11-dev). AUTO is
# decided afresh at each configure, so a build folder made before pybind11 was installed picks
# the module up once it is.
set(CNCAL_PYTHON AUTO CACHE STRING "Build the Python module: ON, OFF or AUTO (when pybind11 is found)")
set_property(CACHE CNCAL_PYTHON PROPERTY STRINGS AUTO ON OFF)

# Debian's Python modules, pybind11 and pytest among them, belong to /usr/bin/python3, not to
# whichever python3 comes first on PATH (pyenv's, a virtual environment's).
if(NOT DEFINED Python3_EXECUTABLE AND EXISTS /usr/bin/python3)
  set(Python3_EXECUTABLE /usr/bin/python3 CACHE FILEPATH "The Python 3 the module is built for")
endif()

set(CNCAL_PYTHON_ENABLED OFF)
# ThreadSanitizer and libFuzzer builds instrument what Python cannot load.
if(CNCAL_PYTHON STREQUAL AUTO AND (CNCAL_TSAN OR CNCAL_FUZZ))
  message(STATUS "Python module: off in the ThreadSanitizer and fuzzing builds")
elseif(NOT CNCAL_PYTHON STREQUAL OFF)
  find_package(Python3 3.8 COMPONENTS Interpreter Development.Module QUIET)
  if(Python3_FOUND)
    set(PYBIND11_FINDPYTHON ON)
    find_package(pybind11 2.6 CONFIG QUIET)
  endif()
  if(Python3_FOUND AND pybind11_FOUND)
    set(CNCAL_PYTHON_ENABLED ON)
    message(STATUS "Python module: for ${Python3_EXECUTABLE} ${Python3_VERSION}, pybind11 ${pybind11_VERSION}")
  elseif(CNCAL_PYTHON STREQUAL ON)
    message(FATAL_ERROR "CNCAL_PYTHON=ON needs Python 3 with its headers and pybind11 "
                        "(scripts/setup.sh installs python3-dev and pybind11-dev)")
  else()
    message(STATUS "Python module: off (no pybind11 for ${Python3_EXECUTABLE})")
  endif()
endif()
