// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzTarget.h"

#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

FuzzTarget::FuzzTarget(const char *name, const QString &inputName)
    : m_name(name)
    , m_inputName(inputName)
{
    if (!m_folder.isValid())
        fail("cannot make a folder for the input file");
}

void FuzzTarget::writeInput(QByteArrayView input) const
{
    // A new file each time: truncating one that holds data makes ext4 write it out first, which
    // on a busy disk stalls for seconds and passes for a slow input.
    QFile::remove(inputFile());
    QFile file(inputFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        file.write(input.data(), input.size()) != input.size())
        fail("cannot write the input file");
}

void FuzzTarget::fail(const char *why) const
{
    std::fprintf(stderr, "%s fuzzer: %s\n", m_name, why);
    std::abort();
}

namespace {

FuzzTarget *target = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const std::unique_ptr<FuzzTarget> instance = makeFuzzTarget(*argc, *argv);
    target = instance.get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    target->feed(QByteArrayView(data, qsizetype(size)));
    return 0;
}
