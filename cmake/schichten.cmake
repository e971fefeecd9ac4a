# The folders of src/ and which may use which: nothing points up, the rules
# and the computer know no Qt, the platform knows no game. The links are
# checked here, when the build is configured; the includes by the test
# "schichten" (tests/schichten), which reads the sources with the same table.
include(${CMAKE_CURRENT_LIST_DIR}/schichten_tabelle.cmake)

foreach(ordner IN LISTS WURF_ORDNER)
  set(ziel ${WURF_ZIEL_${ordner}})
  set(erlaubt "")
  foreach(unten IN LISTS WURF_DARF_${ordner})
    list(APPEND erlaubt ${WURF_ZIEL_${unten}})
  endforeach()
  get_target_property(links ${ziel} LINK_LIBRARIES)
  get_target_property(oeffentlich ${ziel} INTERFACE_LINK_LIBRARIES)
  foreach(link IN LISTS links oeffentlich)
    if(NOT link)
      continue()
    endif()
    foreach(anderer IN LISTS WURF_ORDNER)
      if(link STREQUAL WURF_ZIEL_${anderer} AND NOT link IN_LIST erlaubt)
        message(FATAL_ERROR "src/${ordner} (${ziel}) links ${link} of src/${anderer}, which it may not use")
      endif()
    endforeach()
    if(ordner IN_LIST WURF_OHNE_QT AND link MATCHES "Qt")
      message(FATAL_ERROR "src/${ordner} (${ziel}) links ${link}, but knows no Qt")
    endif()
  endforeach()
endforeach()
