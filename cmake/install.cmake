# The desktop integration of the program and the shipped data's tools: the
# click sound's generator with its check, and, when the desktop program is
# built, the menu entry and icon it installs beside the rules of
# apps/vexlor (program in bin/, data in share/vexlor/) and a test that
# installs everything to a scratch prefix and starts the installed program.
add_subdirectory(${PROJECT_SOURCE_DIR}/buildtools/clicksound ${CMAKE_BINARY_DIR}/buildtools/clicksound)

if(NOT TARGET vexlor)
  return()
endif()
install(FILES ${PROJECT_SOURCE_DIR}/desktop/vexlor.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/vexlor.svg DESTINATION share/icons/hicolor/scalable/apps)

if(VEXLOR_TESTS)
  add_test(NAME install_layout
    COMMAND ${CMAKE_COMMAND}
      -DBUILD=${CMAKE_BINARY_DIR}
      -DPREFIX=${CMAKE_BINARY_DIR}/install-check
      -P ${PROJECT_SOURCE_DIR}/cmake/check_install.cmake)
  set_tests_properties(install_layout PROPERTIES LABELS install TIMEOUT 120)
endif()
