# Runs a fuzz target over its seeds with its own temporary folder and fails
# when the run leaves anything there.
#   cmake -DTARGET=<target> -DSEEDS=<seed folder> -DWORK=<scratch folder> -P leaves_no_folder.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/tmp ${WORK}/corpus)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${WORK}/tmp ${TARGET} -runs=200 ${WORK}/corpus ${SEEDS}
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TARGET} failed (${status})")
endif()
file(GLOB left ${WORK}/tmp/*)
if(left)
  message(FATAL_ERROR "${TARGET} left ${left} behind")
endif()
