// SPDX-FileCopyrightText: 2026 The Zarnivo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BuiltinPictures.h"

#include "LazyIcon.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QString>

// Reads pictures compiled in as Qt resources, along two paths. The JPEG ones go from an enum value
// through a resource name to raw bytes, which are handed on undecoded to JpegPicture; the menu's
// bitmap and the icon's PNGs are decoded through QImageReader. Both paths register the resources
// before opening a name, so callers need no set-up call. A resource that cannot be opened or
// decoded ends the program through qFatal.
static void initAssets()
{
    // The macro declares an external function, so it has to be expanded outside any namespace or
    // the program would not link.
    Q_INIT_RESOURCE(assets);
}

namespace BuiltinPictures {
namespace {

QString resourceName(Jpeg which)
{
    switch (which) {
    case Jpeg::TitleBanner:
        return QStringLiteral(":/assets/title-banner.jpg");
    case Jpeg::AboutPicture:
        return QStringLiteral(":/assets/about.jpg");
    case Jpeg::SampleQuestion:
        return QStringLiteral(":/assets/sample-question.jpg");
    case Jpeg::SampleAnswer1:
    case Jpeg::SampleAnswer2:
    case Jpeg::SampleAnswer3:
    case Jpeg::SampleAnswer4:
    case Jpeg::SampleAnswer5:
    case Jpeg::SampleAnswer6:
    case Jpeg::SampleAnswer7:
        // Relies on the seven answers standing consecutively in the enum: SampleAnswer4 is 6 and
        // SampleAnswer1 is 3, so 6 - 3 + 1 names sample-answer-4.jpg.
        return QStringLiteral(":/assets/sample-answer-%1.jpg")
            .arg(int(which) - int(Jpeg::SampleAnswer1) + 1);
    case Jpeg::FixedTile:
        return QStringLiteral(":/assets/fixed-tile.jpg");
    case Jpeg::Marker:
        return QStringLiteral(":/assets/marker.jpg");
    }
    Q_UNREACHABLE();
}

// Resources of a static library must be registered by hand, once.
void ensureResources()
{
    // The static's initializer runs on the first call only; the comma gives the void call a value
    // to store.
    static const bool registered = (initAssets(), true);
    Q_UNUSED(registered);
}

QByteArray resourceBytes(const QString &name)
{
    ensureResources();
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("built-in picture %s is missing", qPrintable(name));
    return file.readAll();
}

// Read by Qt's built-in handler of `format`. Left to guess, the reader would first load every
// image plugin installed to ask whether it reads the format, a large part of the start-up.
QImage builtinImage(const QString &name, const char *format)
{
    ensureResources();
    QImageReader reader(name, format);
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        qFatal("built-in picture %s cannot be read", qPrintable(name));
    return image;
}

} // namespace

JpegPicture picture(Jpeg which)
{
    const QByteArray bytes = resourceBytes(resourceName(which));
    return JpegPicture(JpegPicture::Bytes(bytes.begin(), bytes.end()));
}

JpegPicture sampleAnswer(int answer)
{
    Q_ASSERT(answer >= 1 && answer <= 7);
    // The range matters: 7 gives SampleAnswer7, but 8 would land on FixedTile, the next enum
    // value.
    return picture(Jpeg(int(Jpeg::SampleAnswer1) + answer - 1));
}

QPixmap menuPicture()
{
    return QPixmap::fromImage(builtinImage(QStringLiteral(":/assets/menu-picture.bmp"), "bmp"));
}

QIcon menuIcon()
{
    return lazyIcon([] { return QIcon(menuPicture()); });
}

QIcon programIcon()
{
    return lazyIcon([] {
        QIcon icon;
        // The first use decodes all the sizes, not just the one being drawn.
        for (int size : IconSizes)
            icon.addPixmap(QPixmap::fromImage(
                builtinImage(QStringLiteral(":/assets/icon-%1.png").arg(size), "png")));
        return icon;
    });
}

} // namespace BuiltinPictures
