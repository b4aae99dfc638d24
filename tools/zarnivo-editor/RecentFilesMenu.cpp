// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecentFilesMenu.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString SettingsKey = QStringLiteral("recentFiles");

// One file is one entry, however its path was spelt.
QString cleanPath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

RecentFilesMenu::RecentFilesMenu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
{
    keep(QSettings().value(SettingsKey).toStringList());
}

void RecentFilesMenu::add(const QString &path)
{
    QStringList files = m_files;
    files.removeAll(cleanPath(path));
    files.prepend(cleanPath(path));
    keep(files);
}

void RecentFilesMenu::remove(const QString &path)
{
    QStringList files = m_files;
    files.removeAll(cleanPath(path));
    keep(files);
}

void RecentFilesMenu::keep(QStringList files)
{
    files.removeDuplicates();
    files.removeAll(QString());
    m_files = files.mid(0, Capacity);
    QSettings().setValue(SettingsKey, m_files);
    clear();
    for (qsizetype i = 0; i < m_files.size(); ++i) {
        const QString path = m_files[i];
        // Reached by its digit, as menus number them; an "&" of the path is no shortcut.
        const QString label = QStringLiteral("&%1 %2").arg(i + 1).arg(
            QString(path).replace(QLatin1Char('&'), QStringLiteral("&&")));
        addAction(label, this, [this, path] { emit fileChosen(path); });
    }
    setEnabled(!m_files.isEmpty());
}
