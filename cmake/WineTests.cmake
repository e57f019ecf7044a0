# Runs the Windows test programs under Wine: CTest starts each one through the wrapper below
# (CMAKE_CROSSCOMPILING_EMULATOR), in a Wine prefix of its own inside the build tree. The
# prefix is made once, while building, so the tests never pay for it. Wine's diagnostics are
# off, so that a test's output is the program's own.
find_program(PAYTROVE_WINE wine REQUIRED)
find_program(PAYTROVE_WINESERVER wineserver REQUIRED)

set(PAYTROVE_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(PAYTROVE_WINE_RUN ${CMAKE_BINARY_DIR}/wine-run.sh)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${PAYTROVE_WINE_RUN} @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PAYTROVE_WINE_RUN})

add_custom_command(OUTPUT ${PAYTROVE_WINE_PREFIX}/system.reg
    COMMAND ${PAYTROVE_WINE_RUN} --make-prefix
    COMMENT "Making the Wine prefix for the Windows tests")
add_custom_target(wine_prefix ALL DEPENDS ${PAYTROVE_WINE_PREFIX}/system.reg)

# Wine's server and services run from before the first Windows test to after the last.
add_test(NAME wine_start COMMAND ${PAYTROVE_WINE_RUN} --start)
add_test(NAME wine_stop COMMAND ${PAYTROVE_WINE_RUN} --stop)
set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine TIMEOUT 60)
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)

# A test of a Windows program: add_test's arguments, run while Wine's services are up.
function(add_wine_test name)
    add_test(NAME ${name} ${ARGN})
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine)
endfunction()
