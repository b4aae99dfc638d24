// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ImportedSet.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A spreadsheet of questions saved as CSV, as LibreOffice and Excel save it: cells parted by
// commas or semicolons, quoted where they hold one, UTF-8 or Windows-1251; a question and its
// seven answers a row, the right one first.
namespace SpreadsheetImport {

ImportedSet fromCsv(const QByteArray &bytes, const QString &origin);
// The rows of CSV text and their cells, cells parted by `separator`.
QList<QStringList> rows(const QString &text, QChar separator);
// The separator the text's first row with one uses: a semicolon, a tab or a comma.
QChar separatorOf(const QString &text);

} // namespace SpreadsheetImport
