// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditorPrompts.h"

#include "EditorTexts.h"
#include "FileDialogs.h"
#include "QuestionPictures.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

// Shows the editor's questions, messages and file choices as modal Qt dialogs and turns each
// outcome into a plain value: an enum, a bool or a path. Nothing is kept between calls, so they
// can come in any order. The message boxes live on the stack and block in exec() until they are
// closed. Choices of a file to open go straight to QFileDialog, while save and folder choices run
// a dialog prepared by FileDialogs.
EditorPrompts::UnsavedChoice DialogPrompts::askAboutUnsaved(QWidget *parent,
                                                            const QString &document)
{
    QMessageBox box(QMessageBox::Warning, EditorTexts::title(),
                    EditorTexts::unsavedQuestion().arg(document),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    // Only the wording changes: the standard buttons keep their codes, so the switch below still
    // matches them.
    box.button(QMessageBox::Save)->setText(EditorTexts::saveButton());
    box.button(QMessageBox::Discard)->setText(EditorTexts::discardButton());
    box.button(QMessageBox::Cancel)->setText(EditorTexts::cancelButton());
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return UnsavedChoice::Save;
    case QMessageBox::Discard:
        return UnsavedChoice::Discard;
    // Escape and the window's close button end here too, so leaving the box without a choice keeps
    // the document.
    default:
        return UnsavedChoice::Cancel;
    }
}

bool DialogPrompts::confirm(QWidget *parent, const QString &title, const QString &question)
{
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.button(QMessageBox::Yes)->setText(EditorTexts::yesButton());
    box.button(QMessageBox::No)->setText(EditorTexts::noButton());
    // Enter pressed without reading must change nothing, so No is the default here.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString DialogPrompts::chooseTextToOpen(QWidget *parent, const QString &start)
{
    return QFileDialog::getOpenFileName(parent, EditorTexts::openCaption(), start,
                                        EditorTexts::textFilter());
}

QString DialogPrompts::chooseTextToSave(QWidget *parent, const QString &start)
{
    // The text suffix is handed over apart from the filter, for names typed without one.
    return FileDialogs::run(*FileDialogs::saveDialog(parent, EditorTexts::saveAsCaption(), start,
                                                     EditorTexts::textFilter(),
                                                     EditorTexts::textSuffix()));
}

QString DialogPrompts::chooseTestFolder(QWidget *parent, const QString &start)
{
    return FileDialogs::run(
        *FileDialogs::folderDialog(parent, EditorTexts::folderCaption(), start));
}

QString DialogPrompts::chooseImage(QWidget *parent, const QString &start)
{
    // The caption names both rooms, the question's first and the answer's second, since the image
    // may go to either place.
    return QFileDialog::getOpenFileName(
        parent,
        EditorTexts::imageCaption(pictureArea(PlannedPicture::Kind::Question),
                                  pictureArea(PlannedPicture::Kind::Answer)),
        start, EditorTexts::imageFilter());
}

QString DialogPrompts::chooseProofSheet(QWidget *parent, const QString &start)
{
    return FileDialogs::run(*FileDialogs::saveDialog(parent, EditorTexts::proofCaption(), start,
                                                     EditorTexts::pdfFilter(),
                                                     QStringLiteral("pdf")));
}

QString DialogPrompts::chooseFileToImport(QWidget *parent, const QString &start)
{
    return QFileDialog::getOpenFileName(parent, EditorTexts::importCaption(), start,
                                        EditorTexts::importFilter());
}

bool DialogPrompts::confirmConversion(QWidget *parent, const QString &document,
                                      const QString &preview)
{
    QMessageBox box(QMessageBox::Question, EditorTexts::title(),
                    EditorTexts::convertQuestion().arg(document),
                    QMessageBox::Yes | QMessageBox::No, parent);
    // The first lines of the converted text stand under the question, so the teacher can judge
    // whether the letters came out right.
    box.setInformativeText(preview);
    box.button(QMessageBox::Yes)->setText(EditorTexts::convertButton());
    box.button(QMessageBox::No)->setText(EditorTexts::cancelButton());
    // Unlike in confirm(), Yes is the default: agreeing only opens the text and does not write the
    // file.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void DialogPrompts::tell(QWidget *parent, Tone tone, const QString &title, const QString &text,
                         const QString &details)
{
    // Failure has no test of its own: a tone that is neither Information nor Warning gets the
    // critical icon.
    const QMessageBox::Icon icon = tone == Tone::Information ? QMessageBox::Information
                                   : tone == Tone::Warning   ? QMessageBox::Warning
                                                             : QMessageBox::Critical;
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    // With an empty string Qt adds no details button, so callers may pass an empty report.
    box.setDetailedText(details);
    box.exec();
}
