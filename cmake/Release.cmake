# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The release this tree makes, as its newest debian/changelog entry names it: the version
# (ZARNIVO_CHANGELOG_VERSION), and ZARNIVO_RELEASE_DATE (YYYY-MM-DD, UTC) for the metainfo and
# the manual pages. The date is SOURCE_DATE_EPOCH's where it is set (dpkg-buildpackage sets it
# from the changelog), else the last commit's where git can tell it, else the changelog entry's:
# the same sources give the same files, with git or without it.

file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog changelogVersion LIMIT_COUNT 1
     REGEX "^zarnivo \\(")
string(REGEX REPLACE "^zarnivo \\(([^)]+)\\).*" "\\1" ZARNIVO_CHANGELOG_VERSION "${changelogVersion}")

# Seconds since 1970 of an RFC 5322 date as a changelog's trailer writes it ("Sun, 03 Jan 2027
# 09:48:00 +0200"), by the days-from-civil count of the proleptic Gregorian calendar.
function(zarnivo_epoch_of_changelog_date date outVariable)
    if(NOT date MATCHES "([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ([0-9]+):([0-9]+):([0-9]+) ([-+])([0-9][0-9])([0-9][0-9])")
        message(FATAL_ERROR "debian/changelog: no date in its newest entry's trailer")
    endif()
    set(day ${CMAKE_MATCH_1})
    list(FIND CMAKE_MONTHS ${CMAKE_MATCH_2} month)
    set(year ${CMAKE_MATCH_3})
    # Zone offsets in minutes; leading zeros would read as octal.
    math(EXPR offset "${CMAKE_MATCH_7}(1${CMAKE_MATCH_8} - 100) * 60 ${CMAKE_MATCH_7} (1${CMAKE_MATCH_9} - 100)")
    math(EXPR clock "((1${CMAKE_MATCH_4} - 100) * 60 + (1${CMAKE_MATCH_5} - 100)) * 60 + (1${CMAKE_MATCH_6} - 100)")
    # March-based year, so that the leap day ends it.
    math(EXPR m "${month} + 1")
    if(m LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
        math(EXPR m "${m} + 9")
    else()
        math(EXPR m "${m} - 3")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR yearOfEra "${year} - ${era} * 400")
    math(EXPR dayOfYear "(153 * ${m} + 2) / 5 + ${day} - 1")
    math(EXPR dayOfEra "${yearOfEra} * 365 + ${yearOfEra} / 4 - ${yearOfEra} / 100 + ${dayOfYear}")
    math(EXPR days "${era} * 146097 + ${dayOfEra} - 719468")
    math(EXPR epoch "${days} * 86400 + ${clock} - ${offset} * 60")
    set(${outVariable} ${epoch} PARENT_SCOPE)
endfunction()
set(CMAKE_MONTHS Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(releaseEpoch $ENV{SOURCE_DATE_EPOCH})
else()
    find_program(GIT_COMMAND git)
    if(GIT_COMMAND)
        # The last commit that touched this tree, even when it lies inside another repository.
        execute_process(COMMAND ${GIT_COMMAND} log -1 --format=%ct -- .
                        WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/..
                        OUTPUT_VARIABLE releaseEpoch OUTPUT_STRIP_TRAILING_WHITESPACE
                        RESULT_VARIABLE gitStatus ERROR_QUIET)
    endif()
    if(NOT GIT_COMMAND OR NOT gitStatus EQUAL 0 OR NOT releaseEpoch MATCHES "^[0-9]+$")
        file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog trailer LIMIT_COUNT 1
             REGEX "^ -- ")
        zarnivo_epoch_of_changelog_date("${trailer}" releaseEpoch)
    endif()
endif()
# string(TIMESTAMP) formats the moment SOURCE_DATE_EPOCH names.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${releaseEpoch})
    string(TIMESTAMP ZARNIVO_RELEASE_DATE "%Y-%m-%d" UTC)
    unset(ENV{SOURCE_DATE_EPOCH})
else()
    string(TIMESTAMP ZARNIVO_RELEASE_DATE "%Y-%m-%d" UTC)
endif()
