// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestShortcut.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(TestShortcut)
};

// A value of a desktop entry: its escapes keep a line whole whatever the teacher named.
QString entryValue(const QString &text)
{
    QString value;
    for (const QChar c : text) {
        if (c == u'\\')
            value += QStringLiteral("\\\\");
        else if (c == u'\n')
            value += QStringLiteral("\\n");
        else if (c == u'\t')
            value += QStringLiteral("\\t");
        else if (c == u'\r')
            value += QStringLiteral("\\r");
        else
            value += c;
    }
    return value;
}

// The program as the one word of Exec: quoted, its quote-breaking characters escaped. The folder
// goes into Path, never into the command.
QString execWord(const QString &program)
{
    QString quoted;
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    return u'"' + quoted.replace(u'%', QStringLiteral("%%")) + u'"';
}

QString entryText(const QString &program, const QString &folder, const QString &name)
{
    const QString title = entryValue(QStringLiteral("Zarnivo: ") + name);
    const QString titleUk = entryValue(QStringLiteral("Зарніво: ") + name);
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Version=1.4\n"
                          "Name=%1\n"
                          "Name[uk]=%2\n"
                          "Comment=%3\n"
                          "Icon=ua.zarnivo.zarnivo\n"
                          "Exec=%4\n"
                          "Path=%5\n"
                          "Terminal=false\n"
                          "Categories=Education;\n")
        .arg(title, titleUk, entryValue(folder), entryValue(execWord(program)), entryValue(folder));
}

// A file name of the entry's own for each folder: the same folder gets its entry replaced.
QString entryFileName(const QString &folder)
{
    QString stem;
    for (const QChar c : QFileInfo(folder).fileName()) {
        if (c.isLetterOrNumber())
            stem += c.toLower();
        else if (!stem.endsWith(u'-'))
            stem += u'-';
    }
    const QString key = QString::number(qHash(QDir::cleanPath(folder)), 16);
    return QStringLiteral("zarnivo-test-%1-%2.desktop").arg(stem, key);
}

QString write(const QString &path, const QString &text)
{
    QSaveFile file(path);
    const QByteArray utf8 = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(utf8) != utf8.size() || !file.commit())
        return file.errorString();
    // Desktops start an entry on the desktop only when it may be run.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return {};
}

} // namespace

TestShortcut TestShortcut::make(const QString &program, const QString &folder, const QString &name)
{
    TestShortcut shortcut;
    const QString text = entryText(program, QDir::cleanPath(folder), name);
    const QString menu = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    if (menu.isEmpty() || !QDir().mkpath(menu)) {
        shortcut.failure = Texts::tr("the menu's folder %1 cannot be made").arg(menu);
        return shortcut;
    }
    const QString entry = QDir(menu).filePath(entryFileName(folder));
    if (const QString failure = write(entry, text); !failure.isEmpty()) {
        shortcut.failure = failure;
        return shortcut;
    }
    shortcut.made << entry;
    // The desktop's own folder, where there is one; a missing one is no failure.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && desktop != QDir::homePath() && QFileInfo(desktop).isDir()) {
        const QString icon = QDir(desktop).filePath(entryFileName(folder));
        if (write(icon, text).isEmpty())
            shortcut.made << icon;
    }
    return shortcut;
}
