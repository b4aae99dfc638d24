#include "windows/Matem1.h"

#include <QCloseEvent>
#include <QApplication>

TF1::TF1(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Zarnivo"));
    m_client = new QWidget(this);
    m_client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(m_client);
    move(0, 0);
}

TF1::~TF1() = default;

void TF1::PohzClick() {}
void TF1::ShowProgress() {}
void TF1::DispClick() {}
void TF1::VibClick() {}
void TF1::DizClick() {}
void TF1::T1Timer() {}
void TF1::PravClick() {}
void TF1::ProcolClick() {}
void TF1::RezClick() {}
void TF1::N3Click()
{
    QApplication::quit();
}
void TF1::N5Click() {}
void TF1::N6Click() {}
void TF1::ZasClick() {}
void TF1::ZasPolClick() {}

void TF1::closeEvent(QCloseEvent *event)
{
    event->accept();
    N3Click();
}
