# Who and what Paytrove is, set once here and configured into every file that names it: the
# program's windows and command line (text/ProgramIdentity.h), its Windows resources and
# installer, and its Debian package. Read by the program's build before project(), which
# takes the name from here, and by the picture generator in res/generator.
set(PAYTROVE_NAME Paytrove)
# The developers hold the rights; the packages and the installer name them as the publisher.
set(PAYTROVE_DEVELOPERS "${PAYTROVE_NAME} developers")
set(PAYTROVE_PUBLISHER "The ${PAYTROVE_DEVELOPERS}")
# Paytrove has no public home yet: the maintainer's address is under the reserved .invalid
# top-level domain, which never resolves.
set(PAYTROVE_CONTACT "${PAYTROVE_DEVELOPERS} <developers@paytrove.invalid>")

# The name desktops know Paytrove by (its desktop entry, metainfo, theme icons and windows)
# and the sizes, in pixels, of the icon's images in the desktop's icon theme.
set(PAYTROVE_APP_ID org.paytrove.Paytrove)
set(PAYTROVE_ICON_SIZES 16 22 24 32 48 64 128 256)

# The day this version was released, as the manual page and the metainfo date it, is the date
# of the changelog's newest entry (its trailer line, " -- maintainer  Tue, 15 Dec 2026 ...");
# the rights notice's year is that release's year.
set(release_changelog ${CMAKE_CURRENT_LIST_DIR}/../packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${release_changelog})
file(STRINGS ${release_changelog} release_trailers REGEX "^ -- ")
list(GET release_trailers 0 release_trailer)
if(NOT release_trailer MATCHES
        ">  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "The changelog's newest entry has no date: '${release_trailer}'")
endif()
set(release_day ${CMAKE_MATCH_1})
set(release_month ${CMAKE_MATCH_2})
set(PAYTROVE_COPYRIGHT_YEAR ${CMAKE_MATCH_3})
if(release_day LESS 10)
    set(release_day 0${release_day})
endif()
set(month_numbers Jan 01 Feb 02 Mar 03 Apr 04 May 05 Jun 06 Jul 07 Aug 08 Sep 09 Oct 10 Nov 11
    Dec 12)
list(FIND month_numbers ${release_month} at)
if(at EQUAL -1)
    message(FATAL_ERROR "The changelog's newest entry has no month: '${release_trailer}'")
endif()
math(EXPR at "${at} + 1")
list(GET month_numbers ${at} release_month)
set(PAYTROVE_RELEASE_DATE ${PAYTROVE_COPYRIGHT_YEAR}-${release_month}-${release_day})
