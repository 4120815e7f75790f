# SPDX-License-Identifier: GPL-3.0-or-later

# schede_intestazioni(TARGET [PRIVATE] [CARTELLE folder...] [SOLO header...])
#
# A target's include directory holds its own headers and nothing else. Each header of the
# target's folder (or of CARTELLE, folders from the project root; SOLO: only these headers of
# the current folder) is linked into ${CMAKE_BINARY_DIR}/include/<target>/<folder>/, and that
# root is the target's include directory, PUBLIC unless PRIVATE. So `#include
# "engine/core/decimale.h"` keeps its path from the project root, yet compiles only in a
# target that links schede_core: a wrong include, across the layers, fails the build.
function(schede_intestazioni target)
  cmake_parse_arguments(ARG "PRIVATE" "" "CARTELLE;SOLO" ${ARGN})
  set(radice ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${radice})
  file(RELATIVE_PATH qui ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(coppie "")
  if(ARG_SOLO)
    foreach(nome ${ARG_SOLO})
      list(APPEND coppie "${qui}|${CMAKE_CURRENT_SOURCE_DIR}/${nome}")
    endforeach()
  else()
    if(NOT ARG_CARTELLE)
      set(ARG_CARTELLE ${qui})
    endif()
    foreach(cartella ${ARG_CARTELLE})
      file(GLOB trovate CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${cartella}/*.h)
      foreach(intestazione ${trovate})
        list(APPEND coppie "${cartella}|${intestazione}")
      endforeach()
    endforeach()
  endif()
  file(MAKE_DIRECTORY ${radice})
  foreach(coppia ${coppie})
    string(REPLACE "|" ";" coppia ${coppia})
    list(GET coppia 0 cartella)
    list(GET coppia 1 intestazione)
    if(NOT EXISTS ${intestazione})
      message(FATAL_ERROR "${target}: no header ${intestazione}")
    endif()
    get_filename_component(nome ${intestazione} NAME)
    file(MAKE_DIRECTORY ${radice}/${cartella})
    file(CREATE_LINK ${intestazione} ${radice}/${cartella}/${nome} SYMBOLIC)
  endforeach()
  if(ARG_PRIVATE)
    target_include_directories(${target} PRIVATE ${radice})
  else()
    target_include_directories(${target} PUBLIC ${radice})
  endif()
endfunction()
