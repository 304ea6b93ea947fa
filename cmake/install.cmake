# SPDX-License-Identifier: MIT
# Installation layout, desktop integration and the Debian package.
#
# The program looks for its field images beside itself, so program and images
# share one private directory and the command in bin/ is a relative link to
# it: the kernel resolves /proc/self/exe through the link, and the program
# still finds its images.
include(GNUInstallDirs)

set(VELMORIN_INSTALL_DIR "${CMAKE_INSTALL_LIBDIR}/velmorin")

# Qt comes from the system: the installed program needs no RPATH, and the one
# qt_standard_project_setup() proposes ($ORIGIN/../lib) would only point at
# our private directory.
set(CMAKE_SKIP_INSTALL_RPATH ON)
set_target_properties(velmorin PROPERTIES INSTALL_RPATH "")

install(TARGETS velmorin RUNTIME DESTINATION "${VELMORIN_INSTALL_DIR}")
install(FILES ${FIELD_IMAGES} DESTINATION "${VELMORIN_INSTALL_DIR}")

# bin/velmorin -> ../lib/velmorin/velmorin, worked out from the install dirs
# so that other layouts (lib64, a multiarch libdir) get a correct link too.
file(RELATIVE_PATH _velmorin_link_target "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_LIBDIR}/velmorin/velmorin")
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
  set(_velmorin_link_dir "${CMAKE_INSTALL_BINDIR}")
else()
  set(_velmorin_link_dir "\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}")
endif()
install(CODE "
  set(_link \"\$ENV{DESTDIR}${_velmorin_link_dir}/velmorin\")
  message(STATUS \"Installing: \${_link} -> ${_velmorin_link_target}\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}${_velmorin_link_dir}\")
  file(CREATE_LINK \"${_velmorin_link_target}\" \"\${_link}\" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${_link}\")
")
unset(_velmorin_link_target)
unset(_velmorin_link_dir)

# ---- desktop integration ----------------------------------------------------
# One reverse-DNS id names the desktop entry, the metainfo and the icons, and
# the running program reports it (setDesktopFileName), so the desktop can
# match window, menu entry and software-centre page.
set(VELMORIN_APP_ID org.velmorin.Velmorin)
install(FILES "${CMAKE_SOURCE_DIR}/packaging/${VELMORIN_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/${VELMORIN_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The icons are drawn by the same code as the window icon, so they cannot
# drift apart from it.
add_executable(iconwriter tools/iconwriter.cpp)
target_link_libraries(iconwriter PRIVATE velmorin_core)
set_target_properties(iconwriter PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools AUTOMOC OFF AUTOUIC OFF)

set(VELMORIN_ICON_DIR "${CMAKE_BINARY_DIR}/icons")
set(VELMORIN_ICON_SIZES 16 32 48 64 128 256)
set(_velmorin_icons "${VELMORIN_ICON_DIR}/velmorin.svg")
foreach(size IN LISTS VELMORIN_ICON_SIZES)
  list(APPEND _velmorin_icons "${VELMORIN_ICON_DIR}/velmorin-${size}.png")
endforeach()
add_custom_command(
  OUTPUT ${_velmorin_icons}
  COMMAND iconwriter "${VELMORIN_ICON_DIR}"
  DEPENDS iconwriter
  COMMENT "Drawing the desktop icons"
  VERBATIM)
add_custom_target(velmorin_icons ALL DEPENDS ${_velmorin_icons})
unset(_velmorin_icons)

set(_hicolor "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
install(FILES "${VELMORIN_ICON_DIR}/velmorin.svg" DESTINATION "${_hicolor}/scalable/apps"
        RENAME "${VELMORIN_APP_ID}.svg")
foreach(size IN LISTS VELMORIN_ICON_SIZES)
  install(FILES "${VELMORIN_ICON_DIR}/velmorin-${size}.png"
          DESTINATION "${_hicolor}/${size}x${size}/apps" RENAME "${VELMORIN_APP_ID}.png")
endforeach()
unset(_hicolor)

# ---- manual page, changelog and copyright -------------------------------------
# Compressed the way Debian does it (gzip -9n: no name, no time stamp).
# The project has no web site or mail host: the reserved domain .invalid
# (RFC 2606) says so, where Debian's fields want an address.
set(CPACK_PACKAGE_CONTACT "The Velmorin developers <developers@velmorin.invalid>")
set(_velmorin_pkgdir "${CMAKE_BINARY_DIR}/packaging")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(VELMORIN_PACKAGE_PROGRAM_DIR "${CPACK_PACKAGING_INSTALL_PREFIX}/${VELMORIN_INSTALL_DIR}")
configure_file("${CMAKE_SOURCE_DIR}/packaging/velmorin.1.in" "${_velmorin_pkgdir}/velmorin.1" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/packaging/velmorin.it.1.in" "${_velmorin_pkgdir}/it/velmorin.1" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/packaging/changelog" "${_velmorin_pkgdir}/changelog" COPYONLY)

# The copyright file carries the licence text of LICENSE, so the two cannot
# disagree.
file(READ "${CMAKE_SOURCE_DIR}/LICENSE" _licence)
string(FIND "${_licence}" "Permission is hereby granted" _start)
string(SUBSTRING "${_licence}" ${_start} -1 _licence)
string(STRIP "${_licence}" _licence)
string(REPLACE "\n\n" "\n.\n" _licence "${_licence}")
string(REPLACE "\n" "\n " VELMORIN_LICENSE_TEXT " ${_licence}")
configure_file("${CMAKE_SOURCE_DIR}/packaging/copyright.in" "${_velmorin_pkgdir}/copyright" @ONLY)
unset(_licence)
unset(_start)

find_program(VELMORIN_GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT "${_velmorin_pkgdir}/velmorin.1.gz" "${_velmorin_pkgdir}/it/velmorin.1.gz" "${_velmorin_pkgdir}/changelog.gz"
  COMMAND "${VELMORIN_GZIP}" -9nkf "${_velmorin_pkgdir}/velmorin.1" "${_velmorin_pkgdir}/it/velmorin.1"
          "${_velmorin_pkgdir}/changelog"
  DEPENDS "${_velmorin_pkgdir}/velmorin.1" "${_velmorin_pkgdir}/it/velmorin.1" "${_velmorin_pkgdir}/changelog"
  COMMENT "Compressing the manual page and the changelog"
  VERBATIM)
add_custom_target(velmorin_docs ALL
  DEPENDS "${_velmorin_pkgdir}/velmorin.1.gz" "${_velmorin_pkgdir}/it/velmorin.1.gz" "${_velmorin_pkgdir}/changelog.gz")
install(FILES "${_velmorin_pkgdir}/velmorin.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${_velmorin_pkgdir}/it/velmorin.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/it/man1")
install(FILES "${_velmorin_pkgdir}/copyright" "${_velmorin_pkgdir}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}")
unset(_velmorin_pkgdir)

# Whoever builds the program can install it.
add_dependencies(velmorin velmorin_icons velmorin_docs)

# ---- Debian package: cpack -G DEB in the build directory -------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmorin)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Velmorin developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "animazione dell'induzione / electromagnetic induction animation")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Animazione didattica dell'induzione elettromagnetica nelle piccole macchine\n"
    "elettriche: il rotore a magneti gira, le bobine si collegano in avvolgimenti\n"
    "diversi e l'oscilloscopio mostra le tensioni indotte.\n"
    "Educational animation of electromagnetic induction in small electrical\n"
    "machines, with an Italian user interface and an English translation.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)
# Qt loads its platform plugin at run time, so no library scan can find it.
find_program(VELMORIN_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(VELMORIN_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
else()
  string(CONCAT CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6widgets6 (>= ${Qt6_VERSION}), libqt6gui6 (>= ${Qt6_VERSION}), libqt6core6 (>= ${Qt6_VERSION}), "
      "qt6-qpa-plugins, libstdc++6 (>= 11), libgcc-s1 (>= 3.0), libc6 (>= 2.34)")
endif()
# The window asks for Liberation Sans; any other sans serif only looks different.
# Without Qt's translations its own texts (context menus) stay English.
# The Wayland platform plugin: a Wayland desktop needs it, an X11 one does not.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2 | fonts-liberation, qt6-translations-l10n, qt6-wayland")
include(CPack)
