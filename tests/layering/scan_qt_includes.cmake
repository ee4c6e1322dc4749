# Fails when a source outside src/platform/qt and apps/vexlor includes a Qt
# header.
file(GLOB_RECURSE sources RELATIVE ${VEXLOR_ROOT}
  ${VEXLOR_ROOT}/src/*.h ${VEXLOR_ROOT}/src/*.cpp ${VEXLOR_ROOT}/apps/*.h ${VEXLOR_ROOT}/apps/*.cpp
  ${VEXLOR_ROOT}/tests/*.h ${VEXLOR_ROOT}/tests/*.cpp)
set(offenders "")
foreach(f IN LISTS sources)
  if(f MATCHES "^src/platform/qt/" OR f MATCHES "^apps/vexlor/" OR f MATCHES "^tests/gui/")
    continue()
  endif()
  file(STRINGS ${VEXLOR_ROOT}/${f} hits REGEX "^[ \t]*#[ \t]*include[ \t]*<Q[A-Za-z]")
  if(hits)
    list(APPEND offenders ${f})
  endif()
endforeach()
if(offenders)
  message(FATAL_ERROR "Qt included outside the Qt platform and the desktop program: ${offenders}")
endif()
