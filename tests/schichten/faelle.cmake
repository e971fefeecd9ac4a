# The layer check against copies of src/ that break it once each, and
# against the copy as it is:
#   cmake -DQUELLEN=<src folder> -DARBEIT=<scratch folder> -P faelle.cmake
# Each case: the file, the line added at its end, and what the check must say.
cmake_minimum_required(VERSION 3.25)
set(faelle
  "rules/berechne.cpp|#include \"klicklabel.h\"|includes klicklabel.h of src/platform"
  "platform/plattform.cpp|#include \"Type.h\"|includes Type.h of src/rules"
  "system/regulaer.cpp|#include \"berechne.h\"|includes berechne.h of src/rules"
  "highscore/liste.cpp|#include \"zufall.h\"|includes zufall.h of src/rules"
  "computer/computer.h|#include <QString>|includes QString, but src/computer knows no Qt"
  "rules/Type.h|#  include <QtCore/QList>|includes QtCore, but src/rules knows no Qt"
)
set(pruefung ${CMAKE_CURRENT_LIST_DIR}/schichten.cmake)

function(kopiere)
  file(REMOVE_RECURSE ${ARBEIT})
  file(COPY ${QUELLEN}/ DESTINATION ${ARBEIT} FILES_MATCHING PATTERN "*.h" PATTERN "*.cpp")
endfunction()

kopiere()
execute_process(COMMAND ${CMAKE_COMMAND} -DORDNER=${ARBEIT} -P ${pruefung} RESULT_VARIABLE ende ERROR_VARIABLE text)
if(NOT ende EQUAL 0)
  message(FATAL_ERROR "the unchanged copy fails:\n${text}")
endif()

foreach(fall IN LISTS faelle)
  string(REPLACE "|" ";" teile "${fall}")
  list(GET teile 0 datei)
  list(GET teile 1 zeile)
  list(GET teile 2 erwartet)
  kopiere()
  file(APPEND ${ARBEIT}/${datei} "\n${zeile}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DORDNER=${ARBEIT} -P ${pruefung} RESULT_VARIABLE ende ERROR_VARIABLE text)
  # CMake wraps its messages: compare with every run of blanks as one.
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
  string(FIND "${text}" "${erwartet}" stelle)
  if(ende EQUAL 0 OR stelle EQUAL -1)
    message(FATAL_ERROR "${datei} with '${zeile}': expected a failure saying '${erwartet}', got ${ende}:\n${text}")
  endif()
endforeach()
file(REMOVE_RECURSE ${ARBEIT})
