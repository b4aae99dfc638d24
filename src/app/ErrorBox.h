// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PeriodRule.h"

#include <QString>

#include <functional>

// The modal box through which every failure reaches the user.
namespace ErrorBox {

// Adds the period (PeriodRule::withPeriod), releases any mouse grab and shows the message,
// captioned with the application title, in an application-modal critical box with one OK button.
// Returns when the box is closed.
void show(const QString &message);

// Test seam: while a presenter is set, show() hands it the final text instead of opening a box.
using Presenter = std::function<void(const QString &text)>;
void setPresenter(Presenter presenter);

} // namespace ErrorBox
