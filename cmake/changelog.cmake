# CHANGELOG.md is the one place of the release notes. From it come the date of the version being
# built (COCOA_RELEASE_DATE, for the metainfo and the manual page) and the Debian changelog of
# the package. Its form: headings "## VERSION (YYYY-MM-DD)" or "## Unreleased", each followed by
# "- " items whose further lines are indented by two spaces, at most 76 columns wide.
set(COCOA_CHANGELOG ${CMAKE_SOURCE_DIR}/CHANGELOG.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${COCOA_CHANGELOG})

# Reads the released versions into COCOA_CHANGELOG_VERSIONS (newest first) and, for each V,
# COCOA_CHANGELOG_DATE_<V> and COCOA_CHANGELOG_ITEMS_<V> (its lines in the Debian form, a text:
# an entry may hold a semicolon, which a CMake list would split at).
function(cocoa_read_changelog)
  file(STRINGS ${COCOA_CHANGELOG} lines ENCODING UTF-8)
  set(versions)
  set(version)
  set(in_section FALSE)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    set(where "CHANGELOG.md:${number}")
    string(LENGTH "${line}" width)
    if(line MATCHES "^## Unreleased$")
      set(in_section TRUE)
      set(version)
    elseif(line MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
      set(in_section TRUE)
      set(version ${CMAKE_MATCH_1})
      list(APPEND versions ${version})
      set(COCOA_CHANGELOG_DATE_${version} ${CMAKE_MATCH_2} PARENT_SCOPE)
      set(items_${version} "")
    elseif(line MATCHES "^##")
      message(FATAL_ERROR "${where}: a heading is \"## VERSION (YYYY-MM-DD)\" or \"## Unreleased\", not \"${line}\"")
    elseif(NOT in_section OR line STREQUAL "")
    elseif(width GREATER 76)
      message(FATAL_ERROR "${where}: ${width} columns, at most 76 (the Debian changelog's width)")
    elseif(line MATCHES "^- (.*)$")
      if(version)
        string(APPEND items_${version} "  * ${CMAKE_MATCH_1}\n")
      endif()
    elseif(line MATCHES "^  ([^ ].*)$")
      if(version)
        string(APPEND items_${version} "    ${CMAKE_MATCH_1}\n")
      endif()
    else()
      message(FATAL_ERROR "${where}: an entry starts with \"- \" and goes on indented by two spaces")
    endif()
  endforeach()
  foreach(version IN LISTS versions)
    set(COCOA_CHANGELOG_ITEMS_${version} "${items_${version}}" PARENT_SCOPE)
  endforeach()
  set(COCOA_CHANGELOG_VERSIONS "${versions}" PARENT_SCOPE)
endfunction()

cocoa_read_changelog()
if(NOT DEFINED COCOA_CHANGELOG_DATE_${PROJECT_VERSION})
  message(FATAL_ERROR "CHANGELOG.md has no heading \"## ${PROJECT_VERSION} (YYYY-MM-DD)\" for the "
                      "version of CMakeLists.txt (CONTRIBUTING.md: cutting a release)")
endif()
set(COCOA_RELEASE_DATE ${COCOA_CHANGELOG_DATE_${PROJECT_VERSION}})

# The Debian changelog of every released version, as the package's share/doc keeps it.
function(cocoa_debian_changelog out)
  set(text)
  foreach(version IN LISTS COCOA_CHANGELOG_VERSIONS)
    execute_process(COMMAND date -u -R -d "${COCOA_CHANGELOG_DATE_${version}} 12:00"
                    OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND text "cocoa-factory (${version}) unstable; urgency=medium\n\n")
    string(APPEND text "${COCOA_CHANGELOG_ITEMS_${version}}")
    string(APPEND text "\n -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${stamp}\n\n")
  endforeach()
  string(REGEX REPLACE "\n\n$" "\n" text "${text}")
  file(WRITE ${out} "${text}")
endfunction()
