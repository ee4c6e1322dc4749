# Installs the build tree BUILD to the scratch prefix PREFIX, checks that the
# program, its data and its desktop integration are where the desktop looks
# for them, and starts the installed program headless until its first paint.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status})")
endif()

set(expected
  bin/vexlor
  share/vexlor/vexlor.html
  share/vexlor/click.wav
  share/applications/vexlor.desktop
  share/icons/hicolor/scalable/apps/vexlor.svg)
foreach(file IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
foreach(stray IN ITEMS share/vexlor/vexlor.desktop share/vexlor/vexlor.svg)
  if(EXISTS ${PREFIX}/${stray})
    message(FATAL_ERROR "installed where it does not belong: ${stray}")
  endif()
endforeach()

# The menu entry starts the installed program by the name it has in bin/
# and names the installed icon.
file(STRINGS ${PREFIX}/share/applications/vexlor.desktop entry)
list(GET entry 0 group)
if(NOT group STREQUAL "[Desktop Entry]")
  message(FATAL_ERROR "vexlor.desktop does not start with its group header")
endif()
foreach(line IN ITEMS "Exec=vexlor" "Icon=vexlor" "Type=Application")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "vexlor.desktop lacks ${line}")
  endif()
endforeach()

# The installed program starts from its new place and paints its face.
set(home ${PREFIX}/home)
file(MAKE_DIRECTORY ${home})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=${home}/config
    XDG_DATA_HOME=${home}/data XDG_RUNTIME_DIR=${home} VEXLOR_EXIT_AFTER_FIRST_PAINT=1
    ${PREFIX}/bin/vexlor
  RESULT_VARIABLE status OUTPUT_VARIABLE output TIMEOUT 60)
if(NOT status EQUAL 0 OR NOT output MATCHES "vexlor: first paint")
  message(FATAL_ERROR "the installed program did not paint its face (${status}): ${output}")
endif()
