# Reads every source of src/ and fails on an include that points up or
# sideways, or on a Qt header in a folder that knows no Qt:
#   cmake -DQUELLEN=<src folder> [-DORDNER=<folder>] -P schichten.cmake
# With ORDNER the sources are read from there instead, as a copy of src/
# would lie, so that the check itself can be checked.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/schichten_tabelle.cmake)
if(NOT DEFINED ORDNER)
  set(ORDNER ${QUELLEN})
endif()

# Which folder each header belongs to.
foreach(ordner IN LISTS WURF_ORDNER)
  file(GLOB_RECURSE koepfe RELATIVE ${ORDNER}/${ordner} ${ORDNER}/${ordner}/*.h)
  foreach(kopf IN LISTS koepfe)
    get_filename_component(name ${kopf} NAME)
    set(HEIMAT_${name} ${ordner})
  endforeach()
endforeach()

set(fehler 0)
foreach(ordner IN LISTS WURF_ORDNER)
  file(GLOB_RECURSE quellen ${ORDNER}/${ordner}/*.h ${ORDNER}/${ordner}/*.cpp)
  foreach(quelle IN LISTS quellen)
    file(STRINGS ${quelle} zeilen REGEX "^[ \t]*#[ \t]*include")
    foreach(zeile IN LISTS zeilen)
      if(zeile MATCHES "\"([^\"]+)\"")
        get_filename_component(name ${CMAKE_MATCH_1} NAME)
        set(heimat "${HEIMAT_${name}}")
        if(heimat AND NOT heimat STREQUAL ordner AND NOT heimat IN_LIST WURF_DARF_${ordner})
          message(SEND_ERROR "${quelle}: includes ${name} of src/${heimat}, which src/${ordner} may not use")
          math(EXPR fehler "${fehler} + 1")
        endif()
      elseif(zeile MATCHES "<(Q[A-Za-z]*)[/>]" AND ordner IN_LIST WURF_OHNE_QT)
        message(SEND_ERROR "${quelle}: includes ${CMAKE_MATCH_1}, but src/${ordner} knows no Qt")
        math(EXPR fehler "${fehler} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()
if(fehler GREATER 0)
  message(FATAL_ERROR "${fehler} includes against the layers")
endif()
