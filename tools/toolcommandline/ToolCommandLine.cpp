// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ToolCommandLine.h"

#include "Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QTextStream>

namespace {

// The texts of this file, for their translation.
struct Texts
{
    // Reads a tool's command line and turns it into either an exit status or leave to go on. The
    // constructor adds the standard options, read() parses and judges the arguments, and
    // arguments() hands out what that parse left in the parser, so it is of use only after read().
    Q_DECLARE_TR_FUNCTIONS(ToolCommandLine)
};

} // namespace

ToolCommandLine::ToolCommandLine(QCommandLineParser &parser)
    : m_parser(parser)
{
    QCoreApplication::setApplicationVersion(QStringLiteral(ZARNIVO_VERSION));
    m_parser.addHelpOption();
    m_parser.addVersionOption();
}

std::optional<int> ToolCommandLine::read(qsizetype leastArguments, qsizetype mostArguments)
{
    QString fault;
    // parse() reports a fault by its return value, where process() would end the program. A fault
    // here wins over --help on the same line.
    if (!m_parser.parse(QCoreApplication::arguments())) {
        fault = m_parser.errorText();
    } else if (m_parser.isSet(QStringLiteral("help")) ||
               m_parser.isSet(QStringLiteral("help-all"))) {
        // Answered before the arguments are counted, so --help works even where a required
        // argument is missing.
        QTextStream(stdout) << m_parser.helpText();
        return Done;
    } else if (m_parser.isSet(QStringLiteral("version"))) {
        QTextStream(stdout) << QCoreApplication::applicationName() << ' '
                            << QCoreApplication::applicationVersion() << '\n';
        return Done;
    } else if (const qsizetype count = m_parser.positionalArguments().size();
               count < leastArguments) {
        // With read(0, 1), no argument or one passes, and two are too many.
        fault = Texts::tr("an argument is missing");
    } else if (count > mostArguments) {
        fault = Texts::tr("too many arguments");
    } else {
        // No status means that the tool carries on with its work.
        return std::nullopt;
    }
    QTextStream(stderr) << QCoreApplication::applicationName() << ": " << fault << "\n\n"
                        << m_parser.helpText();
    return Usage;
}

QStringList ToolCommandLine::arguments() const
{
    return m_parser.positionalArguments();
}
