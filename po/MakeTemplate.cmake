# Makes the translation template from the sources, the one way the build, its test and
# developers make it:
#   cmake -DSOURCE_DIR=<the project> -DTEMPLATE=<the .pot to write> -P po/MakeTemplate.cmake
# The marks are those of calc/TextMarkers.h; a comment starting "TRANSLATORS:" right before a
# mark goes into the template for the translators. The creation date is left out, so that the
# template changes only when the texts do.
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/calc/*.h ${SOURCE_DIR}/calc/*.cpp
    ${SOURCE_DIR}/layout/*.h
    ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/app/*.cpp)
list(SORT sources)
find_program(XGETTEXT xgettext REQUIRED)
execute_process(
    COMMAND ${XGETTEXT} --language=C++ --from-code=UTF-8 --add-comments=TRANSLATORS:
        --keyword= --keyword=N_ --keyword=NC_:1c,2 --keyword=NP_:1,2
        --package-name=paytrove --add-location=file --no-wrap --output=${TEMPLATE} ${sources}
    WORKING_DIRECTORY ${SOURCE_DIR}
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "xgettext could not make ${TEMPLATE}")
endif()
file(READ ${TEMPLATE} text)
string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"\n" "" text "${text}")
file(WRITE ${TEMPLATE} "${text}")
# With COMMITTED: fails when the template there is not the one the sources make.
if(DEFINED COMMITTED)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED} ${TEMPLATE}
        RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${COMMITTED} is out of date: the sources' texts have changed. "
            "Make it anew with the paytrove_template target and commit it.")
    endif()
endif()
