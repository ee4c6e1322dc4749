# The layer order of the project. A subsystem library may link only the
# libraries that stand before it in VEXLOR_LAYER_ORDER; the platform
# implementations may link only the interface layers; only platform_qt and
# the desktop program may link Qt. vexlor_check_layers() enforces it over
# every target once all of them are declared.
# `pictures` holds the picture set that buildtools/picturegen draws at build
# time (faces, keys, glyphs); it needs only graphics, and the front end and
# the programs link it.
set(VEXLOR_LAYER_ORDER
  platform common graphics pictures
  core science listmatrix stats format expression plot program tools persist
  frontend)
set(VEXLOR_ENGINE_LAYERS core science listmatrix stats format expression plot program tools persist)
set(VEXLOR_PLATFORM_IMPLEMENTATIONS platform_scripted platform_qt)
set(VEXLOR_QT_ALLOWED platform_qt vexlor)

# vexlor_subsystem(<name> [DEPENDS <lower layers>...])
# One static library per folder, built from every .cpp file in it.
function(vexlor_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC vexlor_options ${ARG_DEPENDS})
  else()
    # A layer with no code yet is an interface library, so that its
    # dependants can name it now.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE vexlor_options ${ARG_DEPENDS})
  endif()
  set_property(GLOBAL APPEND PROPERTY VEXLOR_LAYER_TARGETS ${name})
endfunction()

function(_vexlor_layer_rank name out)
  list(FIND VEXLOR_LAYER_ORDER ${name} rank)
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

function(_vexlor_direct_links target out)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(links ${target} LINK_LIBRARIES)
  endif()
  if(NOT links)
    set(links "")
  endif()
  set(${out} ${links} PARENT_SCOPE)
endfunction()

function(vexlor_check_layers)
  _vexlor_collect_targets(${PROJECT_SOURCE_DIR} every)
  foreach(target IN LISTS every)
    _vexlor_direct_links(${target} links)
    list(FIND VEXLOR_LAYER_ORDER ${target} own_rank)
    foreach(link IN LISTS links)
      if(link MATCHES "^Qt[0-9]*::" OR link MATCHES "^Qt[0-9]*[A-Z]")
        if(NOT target IN_LIST VEXLOR_QT_ALLOWED)
          message(FATAL_ERROR "Layer rule: ${target} links ${link}; only ${VEXLOR_QT_ALLOWED} may link Qt")
        endif()
        continue()
      endif()
      if(own_rank GREATER_EQUAL 0)
        if(link IN_LIST VEXLOR_PLATFORM_IMPLEMENTATIONS)
          message(FATAL_ERROR "Layer rule: ${target} links the platform implementation ${link}; it may use only the platform interface")
        endif()
        list(FIND VEXLOR_LAYER_ORDER ${link} link_rank)
        if(link_rank GREATER_EQUAL own_rank)
          message(FATAL_ERROR "Layer rule: ${target} links ${link}, which is not below it in the layer order")
        endif()
      elseif(target IN_LIST VEXLOR_PLATFORM_IMPLEMENTATIONS)
        list(FIND VEXLOR_LAYER_ORDER ${link} link_rank)
        if(link_rank GREATER 2)
          message(FATAL_ERROR "Layer rule: ${target} links ${link}; a platform implementation may use only platform, common and graphics")
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()

function(_vexlor_collect_targets dir out)
  get_property(here DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _vexlor_collect_targets(${sub} more)
    list(APPEND here ${more})
  endforeach()
  set(${out} ${here} PARENT_SCOPE)
endfunction()
