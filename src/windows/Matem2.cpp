#include "windows/Matem2.h"

THelp::THelp(QWidget *parent)
    : QWidget(parent)
{
}
