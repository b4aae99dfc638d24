// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes through the program's picture path: the file is loaded as the program
// loads a question picture, then painted by a picture control of every size the windows have,
// which decodes it as a paint does.

#include "Failure.h"
#include "FailureReporter.h"
#include "FuzzTarget.h"
#include "LoadPicture.h"
#include "Matem1.h"
#include "Matem3.h"
#include "PictureBox.h"
#include "ProgramWindows.h"

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <vector>

namespace {

class PicturePath : public FuzzTarget
{
public:
    PicturePath(int &argc, char **argv)
        : FuzzTarget("picture", QStringLiteral("I1.jpg"))
        , m_application(argc, argv)
    {
        // Paint failures arrive through a queued call; nobody is there to close a box.
        installFailureReporter([](const QString &) {});
        collectControls();
        // Qt and fontconfig set themselves up at the first paint; that must not count as a leak
        // of the first input.
        for (PictureBox *control : m_controls)
            control->render(&m_canvas);
    }

    void feed(QByteArrayView input) override
    {
        writeInput(input);
        for (PictureBox *control : m_controls) {
            try {
                LoadPicture(*control, inputFile());
            } catch (const Failure &) {
                return; // the header is refused alike for every control
            }
            control->render(&m_canvas);
        }
        QCoreApplication::sendPostedEvents();
    }

private:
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

    QApplication m_application;
    ProgramWindows m_windows;
    std::vector<PictureBox *> m_controls;
    QImage m_canvas;
};

} // namespace

std::unique_ptr<FuzzTarget> makeFuzzTarget(int &argc, char **argv)
{
    return std::make_unique<PicturePath>(argc, argv);
}
