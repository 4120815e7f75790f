# SPDX-License-Identifier: GPL-3.0-or-later

# The program's modules (engine/qt/modulo.h): libraries of its own that it loads when first
# needed. Built in lib/schede/moduli of the build folder, where whatever runs from the build
# finds them, and installed in lib/schede/moduli: one level below lib/schede, because CPack
# gives every shared object in lib/ or lib/*/ an ldconfig call in postinst and postrm, which a
# private module does not need (and lintian warns about).
set(SCHEDE_MODULI lib/schede/moduli)

# schede_modulo(TARGET): the MODULE or SHARED library TARGET becomes one of them (a SHARED one
# keeps its SONAME, by which the tests that link it find it).
function(schede_modulo target)
  set_target_properties(${target} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${SCHEDE_MODULI})
  install(TARGETS ${target} LIBRARY DESTINATION ${SCHEDE_MODULI})
endfunction()

# schede_trova_modulo(MODULE LOADER SOURCE PREFIX): SOURCE of the library LOADER (both of the
# current folder) loads MODULE: it gets PREFIX_NEL_BUILD and PREFIX_INSTALLATA, the paths of
# its Modulo, and LOADER is built after MODULE.
function(schede_trova_modulo modulo caricatore sorgente prefisso)
  set_property(SOURCE ${sorgente} APPEND PROPERTY COMPILE_DEFINITIONS
    "${prefisso}_NEL_BUILD=\"$<TARGET_FILE:${modulo}>\""
    "${prefisso}_INSTALLATA=\"../${SCHEDE_MODULI}/$<TARGET_FILE_NAME:${modulo}>\"")
  add_dependencies(${caricatore} ${modulo})
endfunction()
