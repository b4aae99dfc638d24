// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zarnivo-editor/SpellingPalette.h"

#include "zarnivo-editor/EditorTexts.h"
#include "zarnivo-set/MathSpelling.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct PaletteEntry
{
    QString label;
    QString spelling;
    QString hint;
    int caretBack = 0;
};

constexpr int Columns = 5;

const QList<PaletteEntry> &constructs()
{
    static const QList<PaletteEntry> entries{
        {QStringLiteral("a⁄b"), QStringLiteral("/"), QStringLiteral("Дріб: pi/2, 3pi/2")},
    };
    return entries;
}

const QList<PaletteEntry> &symbols()
{
    static const QList<PaletteEntry> entries{
        {QStringLiteral("±"), QStringLiteral("+-"), QStringLiteral("Плюс-мінус: +-")},
        {QStringLiteral("∓"), QStringLiteral("-+"), QStringLiteral("Мінус-плюс: -+")},
        {QStringLiteral("−"), QStringLiteral("-"), QStringLiteral("Мінус: -")},
    };
    return entries;
}

QList<PaletteEntry> greekLetters()
{
    QList<PaletteEntry> entries;
    for (const auto &[name, letter] : greekLetterSpellings())
        entries.append({letter, name, name});
    return entries;
}

} // namespace

SpellingPalette::SpellingPalette(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    const auto addGroup = [this, layout](const QString &title, const QList<PaletteEntry> &entries) {
        auto *group = new QGroupBox(title, this);
        auto *grid = new QGridLayout(group);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const PaletteEntry &entry = entries[i];
            auto *button = new QToolButton(group);
            button->setText(entry.label);
            button->setToolTip(entry.hint);
            button->setMinimumWidth(36);
            connect(button, &QToolButton::clicked, this,
                    [this, entry] { emit spellingChosen(entry.spelling, entry.caretBack); });
            grid->addWidget(button, int(i / Columns), int(i % Columns));
        }
        layout->addWidget(group);
    };
    addGroup(QStringLiteral("Будова"), constructs());
    addGroup(QStringLiteral("Знаки"), symbols());
    addGroup(QStringLiteral("Грецькі літери"), greekLetters());
    auto *picture = new QPushButton(EditorTexts::InsertPictureAction, this);
    connect(picture, &QPushButton::clicked, this, &SpellingPalette::pictureRequested);
    layout->addWidget(picture);
    layout->addStretch();
}
