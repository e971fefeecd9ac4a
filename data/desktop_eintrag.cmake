# Writes the desktop entry at install time, with the launcher's absolute path
# under the prefix being installed to. Exec= quotes a path with blanks or
# other reserved characters, as desktop files require: a menu would split it otherwise.
get_filename_component(praefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(starter "${praefix}/${WURFOLINO_STARTER_ORDNER}/wurfolino")
string(REPLACE "%" "%%" WURFOLINO_EXEC "${starter}")
if(starter MATCHES "[^A-Za-z0-9_/.+@,=:-]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" WURFOLINO_EXEC "${WURFOLINO_EXEC}")
  # The file format escapes each backslash once more.
  string(REPLACE "\\" "\\\\" WURFOLINO_EXEC "${WURFOLINO_EXEC}")
  set(WURFOLINO_EXEC "\"${WURFOLINO_EXEC}\"")
endif()
configure_file("${WURFOLINO_DESKTOP_VORLAGE}" "${WURFOLINO_DESKTOP_EINTRAG}" @ONLY)
