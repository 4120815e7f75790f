# SPDX-License-Identifier: GPL-3.0-or-later

# Warnings and common options as interface targets that every target links privately.
add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE
  -Wall -Wextra -Werror
  -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast -Wcast-align -Wnon-virtual-dtor
  -Woverloaded-virtual -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough
  -Wunused
  $<$<CXX_COMPILER_ID:GNU>:-Wuseless-cast -Wduplicated-cond -Wduplicated-branches -Wlogical-op
    -Wmisleading-indentation>)

add_library(project_options INTERFACE)
target_compile_features(project_options INTERFACE cxx_std_20)

set(SCHEDE_SANITIZE "" CACHE STRING "Sanitizers to build with, e.g. address,undefined")
if(SCHEDE_SANITIZE)
  target_compile_options(project_options INTERFACE
    -fsanitize=${SCHEDE_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(project_options INTERFACE -fsanitize=${SCHEDE_SANITIZE})
endif()
if(SCHEDE_FUZZ)
  target_compile_options(project_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()
