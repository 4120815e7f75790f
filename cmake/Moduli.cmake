# SPDX-License-Identifier: GPL-3.0-or-later

# The program's modules (desktop/qt/modulo.h): libraries of its own that it loads when first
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

# schede_trova_modulo(MODULE LOADER): the library LOADER loads MODULE, so is built after it.
# Only the module's file name is compiled into LOADER (desktop/qt/modulo.h says where it is
# looked for): never a path of the build folder, which an installed program must not name.
function(schede_trova_modulo modulo caricatore)
  add_dependencies(${caricatore} ${modulo})
endfunction()
