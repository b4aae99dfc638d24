# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A Debian package of everything that `cmake --install` puts in place: `cpack -G DEB` in a build
# folder. scripts/package makes it in a build folder of its own, with Debian's build flags.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zarnivo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Zarnivo)
set(CPACK_PACKAGE_CONTACT "Zarnivo developers <zarnivo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture quiz with which a teacher tests a class on one topic")
# Debian shows the description as it stands, so its lines stay within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Every question and every answer of a Zarnivo test is a picture that the
teacher puts in a folder. A test draws 20 of 30 questions, each with eight
answer tiles and 30 seconds on a pie clock, and ends with a grade on the
1-11 school scale and an entry in a results log. The package holds a sample
test on the trigonometric reduction formulas; zarnivo-editor, a window in
which a teacher writes a test and sees every picture as the pupil will; and
two tools: zarnivo-set, which renders a question set from a text file, and
zarnivo-check, which checks a question folder.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Nothing links these, so dpkg-shlibdeps cannot find them: the layout is measured in Liberation
# Sans, which stands in for Arial; the menu and the status bar take the desktop's sans-serif face,
# which fontconfig would otherwise find among the Liberation faces in Liberation Mono; the
# pictures' formulas are drawn from the files of Liberation Serif and TeX Gyre Termes Math; Qt's own
# texts (a text box's context menu) come in Ukrainian from Qt's translations; and zarnivo-set
# reads a teacher's SVG drawings through Qt's SVG image plugin.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation2, fonts-texgyre-math, fonts-dejavu-core, qt6-translations-l10n, libqt6svg6")

include(CPack)
