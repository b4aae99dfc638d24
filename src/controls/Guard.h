// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Failure.h"
#include "FailureReporter.h"

#include <exception>
#include <new>
#include <utility>

// Every place where Qt calls program code enters through here: Qt's libraries are not built to
// be unwound through, so no exception may leave. A failure abandons the handler chain, keeps
// what it had already changed, and surfaces once through the installed failure reporter.
template <typename Handler>
void guarded(Handler &&handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (const Failure &failure) {
        reportFailure(failure.message());
    } catch (const std::bad_alloc &) {
        reportFailure(QStringLiteral("Out of memory"));
    } catch (const std::exception &error) {
        reportFailure(QString::fromUtf8(error.what()));
    } catch (...) {
        reportFailure(QString());
    }
}

// A slot that runs a member handler of `object` through the guard.
template <typename Object>
auto guardedSlot(Object *object, void (Object::*handler)())
{
    return [object, handler] { guarded([&] { (object->*handler)(); }); };
}
