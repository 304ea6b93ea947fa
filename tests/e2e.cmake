# SPDX-License-Identifier: MIT
velmorin_x11_test(test_e2e_x11 test_e2e_x11.cpp)

# Closes the program's window as a window manager would; scripts/soak uses it.
add_executable(xclose xclose.cpp)
target_link_libraries(xclose PRIVATE X11)

# A minute of random clicking; scripts/soak alone runs the long soak.
add_test(NAME soak_60s COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/soak 60 ${CMAKE_BINARY_DIR})
set_tests_properties(soak_60s PROPERTIES
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp"
  RUN_SERIAL TRUE TIMEOUT 300 LABELS soak)
