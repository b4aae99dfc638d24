// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zarnivo-editor/EditorPrompts.h"

#include "zarnivo-editor/EditorTexts.h"
#include "zarnivo-editor/FileDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

EditorPrompts::UnsavedChoice DialogPrompts::askAboutUnsaved(QWidget *parent,
                                                            const QString &document)
{
    QMessageBox box(QMessageBox::Warning, EditorTexts::Title,
                    EditorTexts::UnsavedQuestion.arg(document),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.button(QMessageBox::Save)->setText(EditorTexts::SaveButton);
    box.button(QMessageBox::Discard)->setText(EditorTexts::DiscardButton);
    box.button(QMessageBox::Cancel)->setText(EditorTexts::CancelButton);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return UnsavedChoice::Save;
    case QMessageBox::Discard:
        return UnsavedChoice::Discard;
    default:
        return UnsavedChoice::Cancel;
    }
}

bool DialogPrompts::confirm(QWidget *parent, const QString &title, const QString &question)
{
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.button(QMessageBox::Yes)->setText(EditorTexts::YesButton);
    box.button(QMessageBox::No)->setText(EditorTexts::NoButton);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString DialogPrompts::chooseTextToOpen(QWidget *parent, const QString &start)
{
    return QFileDialog::getOpenFileName(parent, EditorTexts::OpenCaption, start,
                                        EditorTexts::TextFilter);
}

QString DialogPrompts::chooseTextToSave(QWidget *parent, const QString &start)
{
    return FileDialogs::run(*FileDialogs::saveDialog(
        parent, EditorTexts::SaveAsCaption, start, EditorTexts::TextFilter, QStringLiteral("txt")));
}

QString DialogPrompts::chooseTestFolder(QWidget *parent, const QString &start)
{
    return FileDialogs::run(*FileDialogs::folderDialog(parent, EditorTexts::FolderCaption, start));
}

QString DialogPrompts::chooseImage(QWidget *parent, const QString &start)
{
    return QFileDialog::getOpenFileName(parent, EditorTexts::ImageCaption, start,
                                        EditorTexts::ImageFilter);
}

QString DialogPrompts::chooseProofSheet(QWidget *parent, const QString &start)
{
    return FileDialogs::run(*FileDialogs::saveDialog(
        parent, EditorTexts::ProofCaption, start, EditorTexts::PdfFilter, QStringLiteral("pdf")));
}

void DialogPrompts::tell(QWidget *parent, Tone tone, const QString &title, const QString &text,
                         const QString &details)
{
    const QMessageBox::Icon icon = tone == Tone::Information ? QMessageBox::Information
                                   : tone == Tone::Warning   ? QMessageBox::Warning
                                                             : QMessageBox::Critical;
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setDetailedText(details);
    box.exec();
}
