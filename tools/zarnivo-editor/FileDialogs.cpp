// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileDialogs.h"

#include "EditorTexts.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace {

// Makes the typed folder before the base class looks for it, so that its own check on existing
// folders then passes. It works by overriding accept, which the dialog calls when its button is
// pressed.
class NewFolderDialog final : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        // The dialog would answer a typed name with "not found"; a teacher means a new folder.
        const QStringList chosen = selectedFiles();
        // Only a single missing path reaches mkpath, which also makes any missing parents. An
        // existing path goes straight on to the base class.
        if (chosen.size() == 1 && !QFileInfo::exists(chosen.front()) &&
            !QDir().mkpath(chosen.front())) {
            QMessageBox::warning(this, windowTitle(),
                                 EditorTexts::cannotMakeFolder().arg(chosen.front()));
            // Leaving without the base accept keeps the dialog open, so another name can be tried.
            return;
        }
        QFileDialog::accept();
    }
};

} // namespace

namespace FileDialogs {

std::unique_ptr<QFileDialog> saveDialog(QWidget *parent, const QString &caption,
                                        const QString &start, const QString &filter,
                                        const QString &suffix)
{
    auto dialog = std::make_unique<QFileDialog>(parent, caption, start, filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(suffix);
    return dialog;
}

std::unique_ptr<QFileDialog> folderDialog(QWidget *parent, const QString &caption,
                                          const QString &start)
{
    // The base pointer is enough, because accept is virtual.
    std::unique_ptr<QFileDialog> dialog = std::make_unique<NewFolderDialog>(parent, caption, start);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    // The platform's own dialog would not make the folder.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    return dialog;
}

QString run(QFileDialog &dialog)
{
    // Blocks until the dialog closes. value(0) gives an empty string even if an accepted dialog
    // lists no file.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace FileDialogs
