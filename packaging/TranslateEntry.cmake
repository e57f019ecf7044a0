# Makes the installed desktop entry or metainfo from its source, in every language:
#   cmake -DKIND=desktop|xml -DSOURCE=<the .in file> -DPO_DIR=<po> "-DLANGUAGES=de fr ..."
#         -DIDENTITY=<the build's identity.cmake> -DOUTPUT=<the file to write>
#         -P packaging/TranslateEntry.cmake
# msgfmt adds each language's translations to the source's texts, which name the program by
# its placeholders, as the template has them; the placeholders are filled in afterwards from
# the build (cmake/ApplicationIdentity.cmake), as for every other file that names it.
find_program(MSGFMT msgfmt REQUIRED)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "LINGUAS=${LANGUAGES}"
        ${MSGFMT} --${KIND} --template=${SOURCE} -d ${PO_DIR} --output-file=${OUTPUT}.translated
    COMMAND_ERROR_IS_FATAL ANY)
include(${IDENTITY})
configure_file(${OUTPUT}.translated ${OUTPUT} @ONLY)
