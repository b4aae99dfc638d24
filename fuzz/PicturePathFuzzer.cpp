// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes through the program's picture path: the file is loaded as the program
// loads a question picture, then painted by a picture control of every size the windows have,
// which decodes it as a paint does. libFuzzer's entry points; ReplayMain.cpp drives them in
// ordinary builds.

#include "Failure.h"
#include "FailureReporter.h"
#include "LoadPicture.h"
#include "Matem1.h"
#include "Matem3.h"
#include "PictureBox.h"
#include "ProgramWindows.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

class PicturePath
{
public:
    PicturePath(int &argc, char **argv)
        : m_application(argc, argv)
    {
        if (!m_folder.isValid())
            fail("cannot make a folder for the input file");
        // Paint failures arrive through a queued call; nobody is there to close a box.
        installFailureReporter([](const QString &) {});
        collectControls();
        // Qt and fontconfig set themselves up at the first paint; that must not count as a leak
        // of the first input.
        for (PictureBox *control : m_controls)
            control->render(&m_canvas);
    }

    void feed(const std::uint8_t *data, std::size_t size)
    {
        writeFile(data, size);
        for (PictureBox *control : m_controls) {
            try {
                LoadPicture(*control, fileName());
            } catch (const Failure &) {
                return; // the header is refused alike for every control
            }
            control->render(&m_canvas);
        }
        QCoreApplication::sendPostedEvents();
    }

private:
    // A full name, so that libFuzzer's relative corpus and artifact paths keep working.
    QString fileName() const { return m_folder.filePath(QStringLiteral("I1.jpg")); }

    [[noreturn]] static void fail(const char *why)
    {
        std::fprintf(stderr, "picture fuzzer: %s\n", why);
        std::abort();
    }

    // One picture control of each distinct size, from the windows the program shows.
    void collectControls()
    {
        QList<PictureBox *> all = F1->findChildren<PictureBox *>();
        all += Pro->findChildren<PictureBox *>();
        QSize largest;
        for (PictureBox *control : all) {
            const bool seen = std::any_of(m_controls.begin(), m_controls.end(), [&](PictureBox *c) {
                return c->size() == control->size();
            });
            if (seen)
                continue;
            m_controls.push_back(control);
            largest = largest.expandedTo(control->size());
        }
        if (m_controls.empty())
            fail("the windows have no picture controls");
        m_canvas = QImage(largest, QImage::Format_RGB32);
    }

    void writeFile(const std::uint8_t *data, std::size_t size)
    {
        // A new file each time: truncating one that holds data makes ext4 write it out first,
        // which on a busy disk stalls for seconds and passes for a slow input.
        QFile::remove(fileName());
        QFile file(fileName());
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            fail("cannot write the input file");
    }

    QApplication m_application;
    QTemporaryDir m_folder;
    ProgramWindows m_windows;
    std::vector<PictureBox *> m_controls;
    QImage m_canvas;
};

PicturePath *path = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives until the process exits: libFuzzer ends the run with exit().
    static PicturePath instance(*argc, *argv);
    path = &instance;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    path->feed(data, size);
    return 0;
}
