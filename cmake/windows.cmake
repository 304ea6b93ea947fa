# SPDX-License-Identifier: MIT
# The Windows build (scripts/windows): each concern the program asks of the
# system has a Windows form beside its Linux one, src/.../<name>_windows.cpp.
get_target_property(_sources velmorin_core SOURCES)
foreach(_concern display_check session_bus termination console)
  list(TRANSFORM _sources REPLACE "/${_concern}\\.cpp$" "/${_concern}_windows.cpp")
endforeach()
list(APPEND _sources src/app/file_checks_windows.cpp src/rotor/regular_file_windows.cpp)
set_property(TARGET velmorin_core PROPERTY SOURCES ${_sources})
unset(_sources)
unset(_concern)

# A windowed program (no console opens), with the icon the Linux build draws
# (scripts/windows makes the .ico of it) for Explorer to show.
set(VELMORIN_WINDOWS_ICON "" CACHE FILEPATH "The program's .ico, from the host's iconwriter")
function(velmorin_windows_program target)
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  if(VELMORIN_WINDOWS_ICON)
    set(rc "${CMAKE_BINARY_DIR}/${target}.rc")
    file(CONFIGURE OUTPUT "${rc}" CONTENT "IDI_ICON1 ICON \"${VELMORIN_WINDOWS_ICON}\"\n")
    target_sources(${target} PRIVATE "${rc}")
  endif()
endfunction()

# M_PI and its kin: glibc declares them for C++ anyway, MinGW only on request.
add_compile_definitions(_USE_MATH_DEFINES)
