// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <csetjmp>
#include <cstdio>

extern "C" {
#include <jpeglib.h>
}

// How every libjpeg call of the program meets the codec's errors, decoding and encoding alike.
// A fatal error longjmps back to the setjmp of the one narrow function that called the codec;
// that function holds no C++ object with a destructor, since the jump would skip it, and
// returns the codec's message code for C++ code to raise after it. Warnings and message texts
// are discarded: a warning never stops the codec, and no codec text reaches anyone.
struct JpegErrorManager : jpeg_error_mgr
{
    JpegErrorManager()
        : jpeg_error_mgr()
    {
        jpeg_std_error(this);
        error_exit = exitToCaller;
        emit_message = ignoreWarning;
        output_message = ignoreOutput;
    }
    JpegErrorManager(const JpegErrorManager &) = delete;
    JpegErrorManager &operator=(const JpegErrorManager &) = delete;

    std::jmp_buf jump;

private:
    static void exitToCaller(j_common_ptr codec)
    {
        std::longjmp(static_cast<JpegErrorManager *>(codec->err)->jump, 1);
    }
    static void ignoreWarning(j_common_ptr, int) {}
    static void ignoreOutput(j_common_ptr) {}
};
