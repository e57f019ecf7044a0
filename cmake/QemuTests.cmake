# A tree cross-built for Linux on another processor (the toolchains cmake/<triplet>.cmake):
# that processor's Debian packages unpacked under the tree (scripts/debian-sysroot.sh), the
# C and C++ run-times always and Qt where the tree builds the windows, and qemu-user, which
# runs the tree's programs while building and its tests (CMAKE_CROSSCOMPILING_EMULATOR).
find_program(PAYTROVE_QEMU_PROGRAM ${PAYTROVE_QEMU} REQUIRED)

set(sysroot_packages libc6 libstdc++6)
if(PAYTROVE_QT)
    # With Qt's platform plugins, which the package names beside its libraries, so that its
    # program runs there as installed.
    list(APPEND sysroot_packages qt6-base-dev qt6-qpa-plugins)
    # Qt's tools that run while building (moc, rcc, uic) are the host's own, of the same
    # version.
    set(QT_HOST_PATH /usr)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)
endif()
execute_process(
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/debian-sysroot.sh ${PAYTROVE_DEBIAN_ARCHITECTURE}
        ${PAYTROVE_SYSROOT} ${sysroot_packages}
    RESULT_VARIABLE sysroot_status)
if(NOT sysroot_status EQUAL 0)
    message(FATAL_ERROR "The ${PAYTROVE_DEBIAN_ARCHITECTURE} packages could not be unpacked "
        "into ${PAYTROVE_SYSROOT}")
endif()

set(PAYTROVE_QEMU_RUN ${CMAKE_BINARY_DIR}/qemu-run.sh)
configure_file(${CMAKE_CURRENT_LIST_DIR}/qemu-run.sh.in ${PAYTROVE_QEMU_RUN} @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PAYTROVE_QEMU_RUN})

# The libraries that the sysroot's libraries need in their turn are found there when linking.
foreach(folder lib usr/lib)
    add_link_options(LINKER:-rpath-link,${PAYTROVE_SYSROOT}/${folder}/${PAYTROVE_TRIPLET})
endforeach()

# Compiled locales are written in the byte order of the processor that reads them: a
# big-endian one cannot read the host's. Every locale the host has is compiled for it into
# the sysroot, where qemu finds it in place of the host's.
if(CMAKE_CXX_BYTE_ORDER STREQUAL "BIG_ENDIAN" AND BUILD_TESTING)
    file(STRINGS /usr/share/i18n/SUPPORTED supported_locales)
    set(locale_folder ${PAYTROVE_SYSROOT}/usr/lib/locale)
    set(compiled_locales)
    foreach(line IN LISTS supported_locales)
        # "de_DE.UTF-8 UTF-8", "de_DE@euro ISO-8859-15", "sr_RS.UTF-8@latin UTF-8"
        string(REGEX MATCH "^([^ .@]+)(\\.[^ @]+)?(@[^ ]+)? (.+)$" ignored "${line}")
        set(source ${CMAKE_MATCH_1}${CMAKE_MATCH_3})
        set(character_set ${CMAKE_MATCH_4})
        set(modifier "${CMAKE_MATCH_3}")
        # The name `locale -a` lists: a character set named in it spelt as the C library
        # spells it ("de_DE.utf8").
        set(name ${CMAKE_MATCH_1})
        if(CMAKE_MATCH_2)
            string(TOLOWER "${CMAKE_MATCH_2}" normalized)
            string(REGEX REPLACE "[^a-z0-9]" "" normalized "${normalized}")
            string(APPEND name .${normalized})
        endif()
        string(APPEND name "${modifier}")
        add_custom_command(OUTPUT ${locale_folder}/${name}/LC_CTYPE
            COMMAND ${CMAKE_COMMAND} -E make_directory ${locale_folder}
            COMMAND localedef --big-endian --force -i ${source} -f ${character_set}
                ${locale_folder}/${name} > /dev/null 2>&1 || test -f ${locale_folder}/${name}/LC_CTYPE
            COMMENT "Compiling the locale ${name} big-endian")
        list(APPEND compiled_locales ${locale_folder}/${name}/LC_CTYPE)
    endforeach()
    add_custom_target(big_endian_locales ALL DEPENDS ${compiled_locales})
endif()
