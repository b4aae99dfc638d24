// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlatformStart.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Filled only while the application object is being made, on the one thread there is.
QList<HeldMessage> heldMessages;
QByteArray programName;

void reportNoDisplay()
{
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        std::fprintf(stderr, "%s: no display to open: DISPLAY is not set\n",
                     programName.constData());
    else
        std::fprintf(stderr, "%s: cannot open the display \"%s\" named by DISPLAY\n",
                     programName.constData(), display.constData());
}

// The platform's warnings are held until it is known whether it started; a fatal message while
// it starts means it found no display, and Qt would abort right after.
void holdPlatformMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, QByteArray(context.category), text});
        return;
    }
    reportNoDisplay();
    std::fflush(stderr);
    // Nothing of the program exists yet, and Qt's half-made state must not be torn down.
    std::_Exit(EXIT_FAILURE);
}

// Holds the platform's messages for as long as it lives, then hands them on as Qt would have.
class PlatformMessageHold
{
public:
    PlatformMessageHold()
        : m_previous(qInstallMessageHandler(holdPlatformMessages))
    {}
    ~PlatformMessageHold()
    {
        qInstallMessageHandler(m_previous);
        for (const HeldMessage &message : std::as_const(heldMessages)) {
            const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
            qt_message_output(message.type, context, message.text);
        }
        heldMessages.clear();
    }
    PlatformMessageHold(const PlatformMessageHold &) = delete;
    PlatformMessageHold &operator=(const PlatformMessageHold &) = delete;

private:
    QtMessageHandler m_previous;
};

} // namespace

std::unique_ptr<QApplication> startApplication(int &argc, char **argv)
{
    const QByteArray invoked(argc > 0 ? argv[0] : "zarnivo");
    programName = invoked.mid(invoked.lastIndexOf('/') + 1);
    const PlatformMessageHold hold;
    return std::make_unique<QApplication>(argc, argv);
}
