#pragma once

#include "JpegWriter.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Collects what the error box would show, for as long as it lives, instead of opening a box.
class ErrorRecorder
{
public:
    ErrorRecorder();
    ~ErrorRecorder();
    ErrorRecorder(const ErrorRecorder &) = delete;
    ErrorRecorder &operator=(const ErrorRecorder &) = delete;

    const QStringList &messages() const { return m_messages; }
    // The messages so far, then forgets them.
    QStringList take();

private:
    QStringList m_messages;
};

// A fresh temporary folder that is the working directory for as long as this lives.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    void writeBytes(const QString &name, const QByteArray &bytes) const;
    // A picture of one colour, encoded with libjpeg.
    void writePicture(const QString &name, QSize size, const QColor &colour = Qt::white,
                      const JpegOptions &options = {}) const;
    // All eight files of question `question`, at their design sizes.
    void writeQuestion(int question) const;
    // The 240 files of a whole question set.
    void writeQuestionSet() const;
    void remove(const QString &name) const;

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

// A picture of one colour with a different colour in each corner, so cut-offs show.
QImage markedPicture(QSize size, const QColor &colour);
