# The quick Debian package, for local builds: cmake --build <build> --target
# package writes <build>/wurfolino_<version>_<arch>.deb. Distributions build
# the source package in debian/ instead; both install the same files. Its
# version is the project's; the text in the window's caption is the game's own
# and no Debian version.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wurfolino)
set(CPACK_PACKAGE_VENDOR "Das Wurfolino-Team")
set(CPACK_PACKAGE_CONTACT "Das Wurfolino-Team <wurfolino@example.org>")
# One description for both packages: the one of the source package in
# debian/control, its paragraphs joined back into plain text.
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/control steuerung ENCODING UTF-8)
set(beschreibung "")
foreach(zeile IN LISTS steuerung)
  if(zeile MATCHES "^Description: (.*)$")
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_MATCH_1}")
  elseif(DEFINED CPACK_PACKAGE_DESCRIPTION_SUMMARY AND zeile MATCHES "^ (.*)$")
    if(CMAKE_MATCH_1 STREQUAL ".")
      string(APPEND beschreibung "\n")
    else()
      string(APPEND beschreibung "${CMAKE_MATCH_1}\n")
    endif()
  elseif(DEFINED CPACK_PACKAGE_DESCRIPTION_SUMMARY)
    break()
  endif()
endforeach()
string(STRIP "${beschreibung}" CPACK_PACKAGE_DESCRIPTION)
# Installed under DESTDIR with the prefix /usr itself, not a staging folder,
# so that the desktop entry names the launcher where the package puts it.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://wurfolino.example.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts that the game puts in place of the ones its layouts name.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-urw-base35, fonts-roboto-unhinted")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
