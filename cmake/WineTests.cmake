# Runs the Windows test programs under Wine: CTest starts each one through the wrapper below
# (CMAKE_CROSSCOMPILING_EMULATOR), in a Wine prefix of its own inside the build tree. The
# prefix is made once, while building, so the tests never pay for it. Wine's diagnostics are
# off, so that a test's output is the program's own.
find_program(PAYTROVE_WINE wine REQUIRED)
find_program(PAYTROVE_WINESERVER wineserver REQUIRED)

set(PAYTROVE_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(wine_run ${CMAKE_BINARY_DIR}/wine-run.sh)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${wine_run} @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${wine_run})

# wineboot makes the prefix; its server lingers a few seconds after, so wait for it to end
# rather than leave it running. No display: the prefix needs no window.
add_custom_command(OUTPUT ${PAYTROVE_WINE_PREFIX}/system.reg
    COMMAND ${wine_run} --make-prefix
    COMMENT "Making the Wine prefix for the Windows tests")
add_custom_target(wine_prefix ALL DEPENDS ${PAYTROVE_WINE_PREFIX}/system.reg)
