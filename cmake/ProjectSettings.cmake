# SPDX-License-Identifier: GPL-3.0-or-later

# Warnings and common options as interface targets that every target links privately.
# Warnings stop the build only in the developers' presets and CI (CMAKE_COMPILE_WARNING_AS_ERROR
# there): a user's or a distribution's build with another compiler warns and finishes.
add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE
  -Wall -Wextra
  -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast -Wcast-align -Wnon-virtual-dtor
  -Woverloaded-virtual -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough
  -Wunused
  $<$<CXX_COMPILER_ID:GNU>:-Wuseless-cast -Wduplicated-cond -Wduplicated-branches -Wlogical-op
    -Wmisleading-indentation>)

add_library(project_options INTERFACE)
target_compile_features(project_options INTERFACE cxx_std_20)

# Hardened as Debian builds its packages (dpkg-buildflags with hardening=+all), whoever builds
# and for every target of the project: stack protector, relro and immediate binding,
# position-independent executables, and _FORTIFY_SOURCE where the code is optimized (glibc
# needs it; the fuzzer's sanitizers do without). Neither the sources' nor the build's folder is
# left in __FILE__, nor, optimized, in the debug information: the installed program names no
# folder of the builder's, and the package is reproducible.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(ottimizzata "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
add_compile_options(
  -fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security
  "$<$<AND:${ottimizzata},$<NOT:$<BOOL:${SCHEDE_FUZZ}>>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
  "$<${ottimizzata}:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=;-ffile-prefix-map=${PROJECT_BINARY_DIR}/=>"
  -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/= -fmacro-prefix-map=${PROJECT_BINARY_DIR}/=)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|i.86")
  add_compile_options(-fcf-protection)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)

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
