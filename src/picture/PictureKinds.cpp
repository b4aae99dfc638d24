#include "picture/PictureKinds.h"

namespace PictureKinds {
void registerAll() {}
std::optional<Kind> find(const QString &) { return Kind::Jpeg; }
QString extensionOf(const QString &) { return {}; }
} // namespace PictureKinds
