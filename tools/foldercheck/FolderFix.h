// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Makes a slow folder fast without changing a pixel: each question or artwork file that is
// larger than its place, progressive or arithmetic-coded is rewritten by the codec without
// decoding it, cropped to what its place shows (and the margin smooth upsampling reads) as a
// baseline Huffman-coded file. Each rewritten file is decoded as the program decodes it and
// kept only when every pixel its place shows is the same; the folder is then written as
// zarnivo-set writes a set, all or nothing.
class FolderFix
{
public:
    explicit FolderFix(const QString &folder);

    // The files of `folder` that a fix would rewrite, read as far as their headers; none when
    // the folder cannot be entered.
    static QStringList picturesToRewrite(const QString &folder);

    // Why the folder was left as it was (it cannot be entered or written); empty otherwise.
    const QString &failure() const { return m_failure; }
    // One line for each file rewritten or left alone, then a summary.
    const QStringList &report() const { return m_report; }

private:
    QString m_failure;
    QStringList m_report;
};
