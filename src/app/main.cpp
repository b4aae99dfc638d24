// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"

int main(int, char *argv[])
{
    return runZarnivo(argv);
}
