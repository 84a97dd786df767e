# The Debian package, made by CPack from the install rules (`cpack --config CPackConfig.cmake` in
# the build folder, or scripts/package-check): the same tree `cmake --install` writes, under /usr,
# with the version of the project and the dependencies that dpkg-shlibdeps reads off the binaries.
# CPack rather than a debian/ folder: it packages this build folder as it is, without a second
# build, and takes the version from the project instead of a changelog of its own.
include(GNUInstallDirs)

set(NORLA_PACKAGE_MAINTAINER "norla developers <norla@users.noreply.github.com>"
    CACHE STRING "The Maintainer field of the Debian package")

# What Debian policy wants beside every package: the copyright file and, for a package with no
# Debian revision, the changelog, compressed (gzip -9n) under /usr/share/doc/norla.
execute_process(COMMAND date -u -R -d "${NORLA_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE NORLA_RELEASE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(data/debian/changelog.in data/debian/changelog @ONLY)
set(debian_changelog ${PROJECT_BINARY_DIR}/data/debian/changelog.gz)
add_custom_command(
  OUTPUT ${debian_changelog}
  COMMAND gzip -9 -n -k -f ${PROJECT_BINARY_DIR}/data/debian/changelog
  DEPENDS ${PROJECT_BINARY_DIR}/data/debian/changelog)
add_custom_target(norla_debian_changelog ALL DEPENDS ${debian_changelog})
install(FILES data/debian/copyright ${debian_changelog}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${NORLA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The first line is the synopsis; the rest, indented by CPack, the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "desktop viewer for Markdown documents
norla shows one Markdown document as a formatted page in a window of its own:
CommonMark with tables, strikethrough, autolinks and task lists, typographic
punctuation, heading ids and highlighted code blocks. It follows the desktop's
light or dark style and remembers the zoom and window size between runs.
.
norla-render writes the same page as HTML to standard output.")
include(CPack)
