# The documents the install carries beside the programs: the manual pages, made from the
# programs' --help with help2man; the licence as a machine-readable copyright file; the
# changelog, compressed. Written into the build tree's docs/.
set(MINIGAMES_DOCS ${CMAKE_BINARY_DIR}/docs)
set(MINIGAMES_MAINTAINER "Minigames Developers <packaging@minigames-collection.org>")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/packaging/changelog)

# copyright: LICENSE in the Debian copyright format, its text indented and blank lines as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" copyright_line "${licence}")
set(copyright_holders ${CMAKE_MATCH_1})
string(FIND "${licence}" "Permission is hereby granted" terms_at)
string(SUBSTRING "${licence}" ${terms_at} -1 terms)
string(STRIP "${terms}" terms)
string(REGEX REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REGEX REPLACE "\n" "\n " terms " ${terms}")
file(WRITE ${MINIGAMES_DOCS}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}
Upstream-Contact: ${MINIGAMES_MAINTAINER}

Files: *
Copyright: ${copyright_holders}
License: Expat

License: Expat
${terms}
")

# The changelog's newest entry names the version: it must be the project's.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^${PROJECT_NAME} \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog starts with \"${changelog_top}\": its newest entry "
                      "must be version ${PROJECT_VERSION}, the project's")
endif()
# Its date dates the manual pages too, so they are the same whenever they are made.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog changelog_dates REGEX "^ -- .*>  ")
list(GET changelog_dates 0 changelog_date)
string(REGEX REPLACE "^ -- .*>  " "" changelog_date "${changelog_date}")
execute_process(COMMAND date -u -d "${changelog_date}" +%s OUTPUT_VARIABLE MINIGAMES_RELEASE_EPOCH
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE date_failed)
if(date_failed)
  message(FATAL_ERROR "packaging/changelog: \"${changelog_date}\" is no date")
endif()

add_custom_command(OUTPUT ${MINIGAMES_DOCS}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/changelog ${MINIGAMES_DOCS}/changelog
  COMMAND gzip -9nf ${MINIGAMES_DOCS}/changelog
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  COMMENT "changelog.gz")
set(doc_files ${MINIGAMES_DOCS}/changelog.gz)

# minigames.6 from `minigames --help` and --version, with the sections of packaging/minigames.h2m;
# minigames-window.6 is a link to it, the two take the same options.
find_program(HELP2MAN help2man)
if(HELP2MAN)
  set(MINIGAMES_MAN_PAGE ${MINIGAMES_DOCS}/minigames.6)
  add_custom_command(OUTPUT ${MINIGAMES_MAN_PAGE}.gz
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 SOURCE_DATE_EPOCH=${MINIGAMES_RELEASE_EPOCH}
            ${HELP2MAN} --no-info --section 6 --include ${PROJECT_SOURCE_DIR}/packaging/minigames.h2m
            --output ${MINIGAMES_MAN_PAGE} $<TARGET_FILE:minigames>
    COMMAND gzip -9nf ${MINIGAMES_MAN_PAGE}
    DEPENDS minigames ${PROJECT_SOURCE_DIR}/packaging/minigames.h2m
    COMMENT "Manual page minigames.6 from --help")
  file(MAKE_DIRECTORY ${MINIGAMES_DOCS})
  file(CREATE_LINK minigames.6.gz ${MINIGAMES_DOCS}/minigames-window.6.gz SYMBOLIC)
  list(APPEND doc_files ${MINIGAMES_MAN_PAGE}.gz)
else()
  message(STATUS "help2man not found (scripts/install-deps --package): no manual pages")
endif()
add_custom_target(minigames_docs ALL DEPENDS ${doc_files})
