#pragma once

#include <QWidget>

class PictureBox;

// The about window: the built-in title picture above a picture the user puts beside the
// program. Closing it only hides it.
class TPro : public QWidget
{
    Q_OBJECT

public:
    explicit TPro(QWidget *parent = nullptr);

    PictureBox *I1 = nullptr;
    PictureBox *I2 = nullptr;
};
