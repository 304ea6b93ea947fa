# SPDX-License-Identifier: MIT
# The hardening Debian builds its own packages with (dpkg-buildflags with
# hardening=+all), for the release build only: the sanitizer and fuzz builds
# bring their own instrumentation, and fortified calls would slip past it.
# Not for MinGW: its linker has no -z relro/now, the rest would need
# libssp-0.dll shipped, and it marks the program for ASLR and DEP by default.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize" AND NOT WIN32)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  set(_release "$<CONFIG:Release>")
  add_compile_options(
    "$<${_release}:-fstack-protector-strong>"
    "$<${_release}:-fstack-clash-protection>"
    "$<${_release}:-Wformat>"
    "$<${_release}:-Werror=format-security>")
  # Fortify needs the optimiser, which the release build has.
  add_compile_definitions("$<${_release}:_FORTIFY_SOURCE=2>")
  add_link_options("$<${_release}:LINKER:-z,relro>" "$<${_release}:LINKER:-z,now>")
  unset(_release)
endif()
# What the install test may expect of the packaged program.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang"
   AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  set(VELMORIN_HARDENED 1)
else()
  set(VELMORIN_HARDENED 0)
endif()
