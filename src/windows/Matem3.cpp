#include "windows/Matem3.h"

TPro::TPro(QWidget *parent)
    : QWidget(parent)
{
}
