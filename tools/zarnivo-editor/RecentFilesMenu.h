// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMenu>
#include <QStringList>

// The texts opened or saved last, newest first, kept in the user's settings between runs.
class RecentFilesMenu : public QMenu
{
    Q_OBJECT

public:
    static constexpr int Capacity = 8;
    static_assert(Capacity <= 9, "each entry is reached by one digit");

    explicit RecentFilesMenu(const QString &title, QWidget *parent = nullptr);

    // Puts `path` first.
    void add(const QString &path);
    // Forgets `path`, as when it could not be opened.
    void remove(const QString &path);
    const QStringList &files() const { return m_files; }

signals:
    void fileChosen(const QString &path);

private:
    void keep(QStringList files);

    QStringList m_files;
};
