# Compiler options shared by every target of the project, carried by the
# interface target vexlor_options.
add_library(vexlor_options INTERFACE)
target_compile_features(vexlor_options INTERFACE cxx_std_20)
target_include_directories(vexlor_options INTERFACE ${PROJECT_SOURCE_DIR}/src)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(vexlor_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
    -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)
  if(VEXLOR_WERROR)
    target_compile_options(vexlor_options INTERFACE -Werror)
  endif()
  if(VEXLOR_SANITIZE)
    target_compile_options(vexlor_options INTERFACE
      -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(vexlor_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all)
  endif()
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # The picture generator's name table is one brace list of a few hundred
    # entries, deeper than clang's default limit of 256.
    target_compile_options(vexlor_options INTERFACE -fbracket-depth=1024)
  endif()
  if(VEXLOR_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      message(FATAL_ERROR "The fuzz build needs clang (use the 'fuzz' preset)")
    endif()
    target_compile_options(vexlor_options INTERFACE
      -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(vexlor_options INTERFACE -fsanitize=address,undefined)
  endif()
endif()
