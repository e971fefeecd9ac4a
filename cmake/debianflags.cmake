# Debian's hardening flags, as dpkg-buildflags gives them. It honours
# DEB_BUILD_MAINT_OPTIONS and the other DEB_* variables of the environment;
# without them we ask for every hardening feature, bindnow included, as many
# Debian packages ask for. Run from the source folder, so that its file
# prefix map names this tree.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
if(NOT DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
  set(ENV{DEB_BUILD_MAINT_OPTIONS} hardening=+all)
endif()
foreach(art CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(COMMAND ${DPKG_BUILDFLAGS} --get ${art}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  message(STATUS "Debian ${art}: ${flags}")
  separate_arguments(flags UNIX_COMMAND "${flags}")
  if(art STREQUAL LDFLAGS)
    add_link_options(${flags})
  else()
    add_compile_options(${flags})
  endif()
endforeach()
