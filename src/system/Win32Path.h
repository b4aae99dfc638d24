// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SystemError.h"

#include <QString>

#include <string>

// Windows' side of naming files: wide names, long paths and the system's words for an error.
namespace Win32Path {

// `path` as the wide name the W functions take: absolute and with the \\?\ prefix when it is
// longer than MAX_PATH allows, so that a deep folder opens like any other.
std::wstring native(const QString &path);

// The system's words for an error code of GetLastError(), as "Access is denied".
QString reason(unsigned long error);

// An error code of GetLastError() as a SystemError: a missing or a taken name is told apart.
SystemError error(unsigned long code);
// The last error of the calling thread, as a SystemError.
SystemError lastError();

} // namespace Win32Path
