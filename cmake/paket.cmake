# The Debian package: cmake --build <build> --target package writes
# <build>/wurfolino_<version>_<arch>.deb. Its version is the project's; the
# text in the window's caption is the game's own and no Debian version.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wurfolino)
set(CPACK_PACKAGE_VENDOR "Das Wurfolino-Team")
set(CPACK_PACKAGE_CONTACT "Das Wurfolino-Team <wurfolino@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "German dice game for one to six players sharing one window")
set(CPACK_PACKAGE_DESCRIPTION
"Each turn the player rolls five dice up to three times, keeps the dice worth
keeping and fills one of twenty entries of the score card: an upper block with
its bonus, a lower block, and a right-hand column with a random number, the
digit sum, even and odd numbers, a small 17+4 card game against the bank and
a bonus die that gives one roll back. The ten best results are kept for each
user. The game speaks German.")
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
