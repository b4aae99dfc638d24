// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpreadsheetImport.h"

#include "LegacyText.h"

#include <QCoreApplication>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ImportedSet)
};

// A first row that names its columns rather than holding a question.
bool isHeading(const QStringList &row)
{
    // A row without cells gives an empty string here, and the case folding lets "Question" or
    // "ПИТАННЯ" match the lower-case words.
    const QString first = row.value(0).trimmed().toCaseFolded();
    return first == QStringLiteral("питання") || first == QStringLiteral("запитання") ||
           first == QStringLiteral("question");
}

} // namespace

namespace SpreadsheetImport {

// Counts the candidates outside quotes up to the end of the first line that has one. A tie goes to
// the semicolon, so "1,5;2,5;3", with two semicolons and two commas, is parted by semicolons. Tabs
// must outnumber commas, and a text with no candidate gets the comma.
QChar separatorOf(const QString &text)
{
    int semicolons = 0;
    int tabs = 0;
    int commas = 0;
    bool quoted = false;
    for (const QChar c : text) {
        // A doubled quote flips this twice and so leaves the state as it was.
        if (c == u'"')
            quoted = !quoted;
        if (quoted)
            continue;
        // The first row that has any.
        if (c == u'\n' && semicolons + tabs + commas > 0)
            break;
        semicolons += c == u';';
        tabs += c == u'\t';
        commas += c == u',';
    }
    if (semicolons >= tabs && semicolons >= commas && semicolons > 0)
        return u';';
    return tabs > commas ? u'\t' : u',';
}

QList<QStringList> rows(const QString &text, QChar separator)
{
    QList<QStringList> rows{QStringList()};
    QString cell;
    bool quoted = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (quoted) {
            if (c != u'"')
                cell += c;
            else if (at + 1 < text.size() && text[at + 1] == u'"')
                cell += text[++at]; // "" stands for one quote
            else
                quoted = false;
        } else if (c == u'"') {
            // A quote opens quoting in the middle of a cell too: parted by semicolons, ab"c;d" is
            // the one cell abc;d.
            quoted = true;
        } else if (c == separator) {
            rows.back() << cell;
            cell.clear();
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n')
                ++at;
            rows.back() << cell;
            cell.clear();
            rows.append(QStringList());
        } else {
            cell += c;
        }
    }
    // The last cell has no separator or line break after it to store it. A text that ends in a
    // line break thus gains a final row of one empty cell, which fromCsv() skips.
    rows.back() << cell;
    return rows;
}

ImportedSet fromCsv(const QByteArray &bytes, const QString &origin)
{
    ImportedSetWriter writer(origin);
    const std::optional<QString> text = LegacyText::decode(bytes);
    if (!text) {
        writer.note(Texts::tr("not a text in UTF-8 or Windows-1251"));
        return writer.result();
    }
    const QList<QStringList> table = rows(*text, separatorOf(*text));
    for (qsizetype index = 0; index < table.size(); ++index) {
        QStringList cells = table[index];
        // Spreadsheets pad a row with the empty cells of the widest one.
        while (!cells.isEmpty() && cells.back().trimmed().isEmpty())
            cells.removeLast();
        if (cells.isEmpty())
            continue;
        // The index counts the skipped empty rows too, so the number still points at the row's
        // place in the table.
        const QString where = Texts::tr("row %1").arg(index + 1);
        if (index == 0 && isHeading(cells)) {
            writer.note(Texts::tr("%1: the names of the columns, not a question").arg(where));
            continue;
        }
        // An empty cell between filled ones is kept, so the answers after it hold their places.
        writer.addQuestion(where, cells.front(), cells.mid(1));
    }
    return writer.result();
}

} // namespace SpreadsheetImport
