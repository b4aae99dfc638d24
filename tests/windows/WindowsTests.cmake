# SPDX-FileCopyrightText: 2026 The Zarnivo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The tests of the Windows build, included by tests/CMakeLists.txt in its place. CTest runs each
# program through tests/windows/wine-run (CMAKE_CROSSCOMPILING_EMULATOR), on Qt's Windows platform
# (Wine passes no QT_ variable on); scripts/windows-tests runs them with a virtual X server. Left out:
# the tests that make pipes, unreadable files, process limits (as a full disk) or preloaded faults,
# which are the POSIX systems' own, and the checks from outside of the Linux installation and
# package, and the built-in artwork's, which is drawn on Linux.
#
# The tests name the tree's files and the programs by absolute path. Under Wine this system's root
# is drive Z:, and a path without a drive would be looked for on the drive of the working folder,
# which a test may move to a scratch folder on C:.
set(root "Z:")
zarnivo_add_test(tst_errorbox)
zarnivo_add_test(tst_mainwindow)
zarnivo_add_test(tst_engine)
zarnivo_add_test(tst_gradetable)
zarnivo_add_test(tst_formula)
target_link_libraries(tst_formula PRIVATE zarnivo_drawing)
zarnivo_add_test(tst_helpabout)
zarnivo_add_test(tst_piegauge)
zarnivo_add_test(tst_pieraster)
zarnivo_add_test(tst_photographs)
zarnivo_add_test(tst_assets)
target_link_libraries(tst_assets PRIVATE zarnivo_drawing)
