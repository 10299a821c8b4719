# cmake -DREADELF=... -DOBJCOPY=... -DINPUT=partial.o -DOUTPUT=out.o -P LocalizeHidden.cmake
#
# Makes local to INPUT every symbol it defines with hidden visibility, and every instance of a
# standard template over one of the library's internal types (std::vector<CnCalendar::...>,
# whose visibility the compiler leaves default), each renamed first with a prefix of its own:
# renamed, an inline function's or a template instance's section group no longer shares its
# name with the same group in a program's own objects, so the linker keeps both instead of
# dropping the library's copy, which its local references would still need.
execute_process(COMMAND ${READELF} -sW ${INPUT} OUTPUT_VARIABLE _symbols
                RESULT_VARIABLE _status)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "readelf failed on ${INPUT}")
endif()
# The internal namespaces as the mangled names spell them (length, then the name).
set(_internal "(^|[^0-9])(10CnCalendar|14ChnCalendarUse|9ChnScript|10DateReader|13LunarDateText|8platform|8libcncal)")
string(REPLACE "\n" ";" _lines "${_symbols}")
set(_renames "")
set(_localize "")
foreach(_line IN LISTS _lines)
  # Num: Value Size Type Bind Vis Ndx Name, for the symbols defined here
  if(NOT _line MATCHES "^ *[0-9]+: [0-9a-f]+ +[0-9]+ +[A-Z_]+ +(GLOBAL|WEAK) +([A-Z]+) +[0-9]+ +([^ ]+)$")
    continue()
  endif()
  set(_visibility ${CMAKE_MATCH_2})
  set(_name ${CMAKE_MATCH_3})
  if(_visibility STREQUAL "HIDDEN" OR _visibility STREQUAL "INTERNAL")
    string(APPEND _renames "${_name} __cncal_internal.${_name}\n")
  elseif(_name MATCHES "${_internal}")
    string(APPEND _renames "${_name} __cncal_internal.${_name}\n")
    string(APPEND _localize "__cncal_internal.${_name}\n")
  endif()
endforeach()
file(WRITE ${OUTPUT}.renames "${_renames}")
file(WRITE ${OUTPUT}.localize "${_localize}")
execute_process(COMMAND ${OBJCOPY} --redefine-syms=${OUTPUT}.renames --localize-hidden
                        --localize-symbols=${OUTPUT}.localize ${INPUT} ${OUTPUT}
                RESULT_VARIABLE _status)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "objcopy failed on ${INPUT}")
endif()
file(REMOVE ${OUTPUT}.renames ${OUTPUT}.localize)
