// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ToolTranslation.h"

#include <QCoreApplication>
#include <QTranslator>

std::unique_ptr<QTranslator> installToolTranslation(const QLocale &locale)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("zarnivo"), QStringLiteral("_"),
                          QStringLiteral(":/i18n")))
        return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}
