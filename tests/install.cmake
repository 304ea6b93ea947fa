# SPDX-License-Identifier: MIT
# Installs the build into a temporary prefix and packages it; runs the
# installed program under its own Xvfb.
velmorin_x11_test(test_install test_install.cpp)
set_tests_properties(test_install PROPERTIES LABELS install)
add_dependencies(test_install velmorin_icons)
target_compile_definitions(test_install PRIVATE
  VELMORIN_BUILD_DIR="${CMAKE_BINARY_DIR}"
  VELMORIN_CMAKE="${CMAKE_COMMAND}"
  VELMORIN_CPACK="${CMAKE_CPACK_COMMAND}"
  VELMORIN_VERSION="${PROJECT_VERSION}"
  VELMORIN_BINDIR="${CMAKE_INSTALL_BINDIR}"
  VELMORIN_DATADIR="${CMAKE_INSTALL_DATADIR}"
  VELMORIN_DOCDIR="${CMAKE_INSTALL_DOCDIR}"
  VELMORIN_APP_ID="${VELMORIN_APP_ID}"
  VELMORIN_MANDIR="${CMAKE_INSTALL_MANDIR}"
  VELMORIN_ADDRESS_HOSTS="${CMAKE_SOURCE_DIR}/packaging/address-hosts"
  VELMORIN_PROGRAM_DIR="${VELMORIN_INSTALL_DIR}"
  VELMORIN_PACKAGE_PREFIX="${CPACK_PACKAGING_INSTALL_PREFIX}"
  VELMORIN_HARDENED=${VELMORIN_HARDENED})
