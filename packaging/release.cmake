# The release being built: its version is project()'s, its date that of the
# newest entry of the Debian changelog, which must be for this version.
#   KESTRIN_DEB_VERSION    version of the Debian package (1.0-1)
#   KESTRIN_RELEASE_DATE   2026-12-22, for the AppStream metadata
#   KESTRIN_RELEASE_MONTH  December 2026, for the manual page
set(KESTRIN_DEB_REVISION 1)
set(KESTRIN_DEB_VERSION ${PROJECT_VERSION}-${KESTRIN_DEB_REVISION})

set(kestrin_changelog ${CMAKE_CURRENT_LIST_DIR}/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${kestrin_changelog})
file(STRINGS ${kestrin_changelog} kestrin_changelog_top LIMIT_COUNT 1)
if(NOT kestrin_changelog_top MATCHES "^kestrinrenamer \\(([^)]+)\\)")
  message(FATAL_ERROR "${kestrin_changelog}: the first line names no version")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL KESTRIN_DEB_VERSION)
  message(FATAL_ERROR "${kestrin_changelog}: the newest entry is for ${CMAKE_MATCH_1}; "
                      "add one for ${KESTRIN_DEB_VERSION}")
endif()
file(STRINGS ${kestrin_changelog} kestrin_changelog_trailer
     REGEX "^ -- .*  [A-Z][a-z][a-z], [0-9]+ [A-Z][a-z][a-z] [0-9][0-9][0-9][0-9] " LIMIT_COUNT 1)
if(NOT kestrin_changelog_trailer MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "${kestrin_changelog}: the newest entry has no dated trailer line")
endif()
set(kestrin_day ${CMAKE_MATCH_1})
set(kestrin_month_abbrev ${CMAKE_MATCH_2})
set(kestrin_year ${CMAKE_MATCH_3})
set(kestrin_months January February March April May June July August September October
    November December)
set(kestrin_month_number 0)
foreach(name IN LISTS kestrin_months)
  math(EXPR kestrin_month_number "${kestrin_month_number} + 1")
  string(SUBSTRING ${name} 0 3 abbrev)
  if(abbrev STREQUAL kestrin_month_abbrev)
    set(KESTRIN_RELEASE_MONTH "${name} ${kestrin_year}")
    break()
  endif()
endforeach()
if(NOT KESTRIN_RELEASE_MONTH)
  message(FATAL_ERROR "${kestrin_changelog}: no month called ${kestrin_month_abbrev}")
endif()
if(kestrin_day LESS 10)
  set(kestrin_day 0${kestrin_day})
endif()
if(kestrin_month_number LESS 10)
  set(kestrin_month_number 0${kestrin_month_number})
endif()
set(KESTRIN_RELEASE_DATE ${kestrin_year}-${kestrin_month_number}-${kestrin_day})

# Where the project's pages are published: the AppStream metadata links the
# home page and the screenshots (the pictures of docs/) there.
set(KESTRIN_HOMEPAGE "https://kestrinrenamer.example.org" CACHE STRING
    "Home page of the project, for the AppStream metadata")
set(KESTRIN_SCREENSHOTS_URL "${KESTRIN_HOMEPAGE}/screenshots" CACHE STRING
    "Web folder that holds main-window.png, progress-window.png and about-window.png")
