// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>

class QFileDialog;
class QWidget;

// Everything the editor asks the teacher or tells them in a dialog of its own. The window goes
// through this alone, so tests give it a scripted one and never wait on a modal box.
class EditorPrompts
{
public:
    enum class UnsavedChoice { Save, Discard, Cancel };
    enum class Tone { Information, Warning, Failure };

    virtual ~EditorPrompts() = default;

    // What to do with the changes to `document` that are not saved yet.
    virtual UnsavedChoice askAboutUnsaved(QWidget *parent, const QString &document) = 0;
    // A yes-or-no question; true for yes.
    virtual bool confirm(QWidget *parent, const QString &title, const QString &question) = 0;
    // The file or folder chosen, or an empty string when the teacher gave up.
    virtual QString chooseTextToOpen(QWidget *parent, const QString &start) = 0;
    virtual QString chooseTextToSave(QWidget *parent, const QString &start) = 0;
    virtual QString chooseTestFolder(QWidget *parent, const QString &start) = 0;
    virtual QString chooseImage(QWidget *parent, const QString &start) = 0;
    virtual QString chooseProofSheet(QWidget *parent, const QString &start) = 0;
    virtual QString chooseFileToImport(QWidget *parent, const QString &start) = 0;
    // Whether to open `document`, which is not UTF-8 but reads as Windows-1251, as the text
    // `preview` begins.
    virtual bool confirmConversion(QWidget *parent, const QString &document,
                                   const QString &preview) = 0;
    // A message; `details` may hold a longer report shown on request.
    virtual void tell(QWidget *parent, Tone tone, const QString &title, const QString &text,
                      const QString &details = {}) = 0;
};

// The dialog in which a question-set text is saved: a name typed without a suffix gets the
// question sets' own.
std::unique_ptr<QFileDialog> textSaveDialog(QWidget *parent, const QString &start);

// The prompts as message boxes and file dialogs.
class DialogPrompts final : public EditorPrompts
{
public:
    UnsavedChoice askAboutUnsaved(QWidget *parent, const QString &document) override;
    bool confirm(QWidget *parent, const QString &title, const QString &question) override;
    QString chooseTextToOpen(QWidget *parent, const QString &start) override;
    QString chooseTextToSave(QWidget *parent, const QString &start) override;
    QString chooseTestFolder(QWidget *parent, const QString &start) override;
    QString chooseImage(QWidget *parent, const QString &start) override;
    QString chooseProofSheet(QWidget *parent, const QString &start) override;
    QString chooseFileToImport(QWidget *parent, const QString &start) override;
    bool confirmConversion(QWidget *parent, const QString &document,
                           const QString &preview) override;
    void tell(QWidget *parent, Tone tone, const QString &title, const QString &text,
              const QString &details) override;
};
