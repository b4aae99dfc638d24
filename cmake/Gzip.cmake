# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# zarnivo_gzip(TARGET INPUT OUTPUT): OUTPUT is INPUT compressed as Debian installs manual pages
# and changelogs (gzip -9, without the file's name and time, so every build gives the same
# bytes), made by TARGET in every build.
function(zarnivo_gzip target input output)
    add_custom_command(OUTPUT ${output}
                       COMMAND sh -c "gzip -9n -c \"$1\" >\"$2\"" sh ${input} ${output}
                       DEPENDS ${input} VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
