// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestShortcut.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    // Sets the translation context to "TestShortcut", under which the translation files must list
    // these texts.
    Q_DECLARE_TR_FUNCTIONS(TestShortcut)
};

// Releases a COM interface when it goes.
template <typename Interface>
struct Released
{
    // Filled through its address by the COM calls below, and null if they fail. It holds one
    // reference, so a copy of this struct would release it twice.
    Interface *pointer = nullptr;
    ~Released()
    {
        if (pointer)
            pointer->Release();
    }
};

// A Windows shortcut (.lnk): the program, started in the test's folder ("Start in").
bool writeLink(const QString &path, const QString &program, const QString &folder,
               const QString &description)
{
    // COM must be set up on this thread first, which make() does.
    Released<IShellLinkW> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void **>(&link.pointer))))
        return false;
    link.pointer->SetPath(
        reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(program).utf16()));
    link.pointer->SetWorkingDirectory(
        reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(folder).utf16()));
    link.pointer->SetDescription(reinterpret_cast<const wchar_t *>(description.utf16()));
    // The same COM object has two interfaces: IShellLinkW takes the shortcut's contents and
    // IPersistFile writes them to disk, so the fields are set before Save.
    Released<IPersistFile> file;
    if (FAILED(link.pointer->QueryInterface(IID_IPersistFile,
                                            reinterpret_cast<void **>(&file.pointer))))
        return false;
    return SUCCEEDED(file.pointer->Save(
        reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()), TRUE));
}

} // namespace

TestShortcut TestShortcut::make(const QString &program, const QString &folder, const QString &name)
{
    TestShortcut shortcut;
    // Qt's GUI thread has COM set up already; a second call only counts it.
    const bool started = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    // The title becomes a file name, so the characters Windows forbids there are removed: "Тест
    // 1/2" ends as "Тест 12".
    const QString title =
        QStringLiteral("Зарніво — ") +
        QString(name).remove(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")));
    const QString menu = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    if (menu.isEmpty() || !QDir().mkpath(menu)) {
        shortcut.failure = Texts::tr("the menu's folder %1 cannot be made").arg(menu);
    } else if (const QString entry = QDir(menu).filePath(title + QStringLiteral(".lnk"));
               !writeLink(entry, program, folder, title)) {
        shortcut.failure = Texts::tr("Windows did not write %1").arg(entry);
    } else {
        // The menu's entry alone decides success. If the desktop icon cannot be written, failure
        // stays empty and made holds just this one file.
        shortcut.made << entry;
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        const QString icon = QDir(desktop).filePath(title + QStringLiteral(".lnk"));
        if (!desktop.isEmpty() && writeLink(icon, program, folder, title))
            shortcut.made << icon;
    }
    // Balances only a CoInitializeEx that succeeded, a repeated one included; after a failed one
    // it would undo a setup made elsewhere. writeLink has released its interfaces by now.
    if (started)
        CoUninitialize();
    return shortcut;
}
