// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include <optional>

class QCommandLineParser;

// A teacher's tool's command line, read without letting Qt end the process: a wrong one is
// exit status 2, which the tools document, where Qt's own handling would end with 1.
class ToolCommandLine
{
public:
    enum Status { Done = 0, Usage = 2 };

    // Adds --help and --version to `parser`, whose options and arguments the tool has set.
    explicit ToolCommandLine(QCommandLineParser &parser);

    // Reads the application's arguments. Returns the exit status when the tool has nothing more
    // to do: --help or --version printed, or a wrong command line (an unknown option, a missing
    // value, fewer or more than the positional arguments allowed) told on stderr with the usage.
    std::optional<int> read(qsizetype leastArguments, qsizetype mostArguments);

    QStringList arguments() const;

private:
    QCommandLineParser &m_parser;
};
