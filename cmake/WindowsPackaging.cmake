# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts in a Windows folder beside the programs, so that it runs as it is:
# Qt's libraries and the plugins it loads (the Windows platform, its style, GIF, ICO and JPEG for
# the teacher's pictures), MinGW's runtime, Qt's Ukrainian texts, the fonts the teacher's pictures are
# drawn in, and the sample test. The installer and the portable zip are made of that folder
# (scripts/windows).
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
        DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
install(FILES $<TARGET_FILE:Qt6::QGifPlugin> $<TARGET_FILE:Qt6::QICOPlugin>
              $<TARGET_FILE:Qt6::QJpegPlugin>
        DESTINATION imageformats)

# The compiler's own runtime, which Qt's libraries and the programs link.
foreach(runtime libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime_path}" OR NOT EXISTS "${runtime_path}")
        message(FATAL_ERROR "MinGW's ${runtime} not found beside ${CMAKE_CXX_COMPILER}")
    endif()
    install(FILES ${runtime_path} DESTINATION .)
endforeach()

# Files of this Debian system that are the same on every system: Qt's translations, the fonts.
function(zarnivo_host_file variable name)
    find_file(${variable} ${name} PATHS ${ARGN} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT ${variable})
        message(FATAL_ERROR "${name} not found in ${ARGN} (scripts/deps windows installs it)")
    endif()
endfunction()
zarnivo_host_file(ZARNIVO_QTBASE_UK qtbase_uk.qm /usr/share/qt6/translations)
install(FILES ${ZARNIVO_QTBASE_UK} DESTINATION translations)
get_filename_component(ZARNIVO_QTBASE_UK_FOLDER ${ZARNIVO_QTBASE_UK} DIRECTORY)
# The window's texts are laid out in Arial, which Windows has; the teacher's pictures are drawn
# from these files, carried along so that they come out the same as on Linux.
set(picture_fonts
    LiberationSerif-Regular.ttf LiberationSerif-Italic.ttf LiberationSerif-Bold.ttf
    LiberationSerif-BoldItalic.ttf texgyretermes-math.otf)
foreach(font ${picture_fonts})
    zarnivo_host_file(font_path_${font} ${font} /usr/share/fonts/truetype/liberation2
                      /usr/share/texmf/fonts/opentype/public/tex-gyre-math)
    install(FILES ${font_path_${font}} DESTINATION fonts)
endforeach()

# Qt looks for its plugins and texts relative to the programs, not where it was built.
file(WRITE ${CMAKE_BINARY_DIR}/installed/qt.conf
     "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")
install(FILES ${CMAKE_BINARY_DIR}/installed/qt.conf DESTINATION .)
# The programs in the build folder run under Wine, whose drive Z: is this system's root: they
# take Qt's plugins where Qt was built and its texts from this system.
foreach(folder ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/tests ${CMAKE_BINARY_DIR}/fuzz)
    file(WRITE ${folder}/qt.conf "[Paths]\nPrefix = Z:${QT6_INSTALL_PREFIX}\n"
                                 "Translations = Z:${ZARNIVO_QTBASE_UK_FOLDER}\n")
endforeach()

# The sample test: the pictures zarnivo-set.exe drew into sample/ of the build folder, its
# artwork, and the texts of both example sets, which a teacher opens in the editor.
install(DIRECTORY ${CMAKE_BINARY_DIR}/sample/ DESTINATION sample FILES_MATCHING PATTERN "*.jpg")
foreach(text ${ZARNIVO_SAMPLE_TEXTS})
    install(FILES ${PROJECT_SOURCE_DIR}/examples/${text}.txt DESTINATION ${ZARNIVO_EXAMPLES_DIR}
            RENAME ${text}.zarnivo)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt DESTINATION . RENAME COPYING.txt)
install(FILES ${PROJECT_SOURCE_DIR}/data/windows/README.txt DESTINATION .)
