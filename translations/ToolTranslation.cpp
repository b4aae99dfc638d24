// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ToolTranslation.h"

#include <QCoreApplication>
#include <QTranslator>

// Picks one of two catalogues from the program's resources, loads it and installs it. The
// application does not take ownership, and a catalogue that fails to load ends the program through
// qFatal().
std::unique_ptr<QTranslator> installToolTranslation(const QLocale &locale)
{
    const QString language =
        locale.language() == QLocale::Ukrainian ? QStringLiteral("uk") : QStringLiteral("en");
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/zarnivo_") + language))
        qFatal("the tools' translation %s is not built in", qPrintable(language));
    QCoreApplication::installTranslator(translator.get());
    return translator;
}
