# Makes the translation template from the sources, the one way the build, its test and
# developers make it:
#   cmake -DSOURCE_DIR=<the project> -DTEMPLATE=<the .pot to write> -P po/MakeTemplate.cmake
# The marks are those of text/TextMarkers.h; a comment starting "TRANSLATORS:" right before a
# mark goes into the template for the translators. The creation date is left out, so that the
# template changes only when the texts do.
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/text/*.h ${SOURCE_DIR}/text/*.cpp
    ${SOURCE_DIR}/calc/*.h ${SOURCE_DIR}/calc/*.cpp
    ${SOURCE_DIR}/system/*.h ${SOURCE_DIR}/system/*.cpp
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
# The desktop entry's and the metainfo's texts join them, as they stand in the files the
# build fills in (packaging/CMakeLists.txt). The program's name is the desktop entry's Name
# and stays as it is, so only the other keys are read there; the metainfo marks its own
# (xgettext knows its rules by the file's name).
execute_process(
    COMMAND ${XGETTEXT} --join-existing --language=Desktop --add-comments=TRANSLATORS:
        --keyword= --keyword=GenericName --keyword=Comment --keyword=Keywords
        --package-name=paytrove --add-location=file --no-wrap --output=${TEMPLATE}
        packaging/paytrove.desktop.in
    COMMAND_ERROR_IS_FATAL ANY
    WORKING_DIRECTORY ${SOURCE_DIR})
execute_process(
    COMMAND ${XGETTEXT} --join-existing --add-comments=TRANSLATORS: --package-name=paytrove
        --add-location=file --no-wrap --output=${TEMPLATE} packaging/paytrove.metainfo.xml.in
    COMMAND_ERROR_IS_FATAL ANY
    WORKING_DIRECTORY ${SOURCE_DIR})
file(READ ${TEMPLATE} text)
string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"\n" "" text "${text}")
file(WRITE ${TEMPLATE} "${text}")
# The English catalogue is the template with every text its own translation, so that a
# list of languages that names English before another stops at English for every text.
if(DEFINED ENGLISH)
    find_program(MSGEN msgen REQUIRED)
    execute_process(COMMAND ${MSGEN} --no-wrap --output-file=${ENGLISH} ${TEMPLATE}
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "msgen could not make ${ENGLISH}")
    endif()
    file(READ ${ENGLISH} english)
    string(REPLACE "#, fuzzy\n" "" english "${english}")
    string(REPLACE "# FIRST AUTHOR <EMAIL@ADDRESS>, YEAR.\n" "" english "${english}")
    string(REGEX REPLACE "^# SOME DESCRIPTIVE TITLE.\n# Copyright[^\n]*\n"
        "# The program's own English, made from the template (po/MakeTemplate.cmake).\n"
        english "${english}")
    string(REPLACE "PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE" "PO-Revision-Date: 2027-01-01 00:00+0000"
        english "${english}")
    string(REPLACE "Last-Translator: FULL NAME <EMAIL@ADDRESS>" "Last-Translator: none"
        english "${english}")
    string(REPLACE "Language-Team: LANGUAGE <LL@li.org>" "Language-Team: none" english "${english}")
    string(REPLACE "Language: \\n" "Language: en\\n" english "${english}")
    string(REPLACE "nplurals=INTEGER; plural=EXPRESSION;" "nplurals=2; plural=(n != 1);"
        english "${english}")
    file(WRITE ${ENGLISH} "${english}")
endif()

# With COMMITTED: fails when the template there is not the one the sources make.
if(DEFINED COMMITTED)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED} ${TEMPLATE}
        RESULT_VARIABLE differs)
    if(DEFINED ENGLISH AND NOT differs)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED_ENGLISH} ${ENGLISH}
            RESULT_VARIABLE differs)
    endif()
    if(differs)
        message(FATAL_ERROR "${COMMITTED} or its English catalogue is out of date: the sources' texts have changed. "
            "Make it anew with the paytrove_template target and commit it.")
    endif()
endif()
