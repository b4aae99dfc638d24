#include "picture/LoadPicture.h"

#include "picture/PictureBox.h"

void LoadPicture(PictureBox &, const QString &) {}
