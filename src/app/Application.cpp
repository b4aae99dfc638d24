#include "app/Application.h"

#include "picture/PictureKinds.h"
#include "windows/Matem1.h"
#include "windows/Matem2.h"
#include "windows/Matem3.h"

#include <QApplication>

TF1 *F1 = nullptr;
THelp *Help = nullptr;
TPro *Pro = nullptr;

ProgramWindows::ProgramWindows()
    : m_main(std::make_unique<TF1>())
{
    F1 = m_main.get();
    m_help = std::make_unique<THelp>();
    Help = m_help.get();
    m_about = std::make_unique<TPro>();
    Pro = m_about.get();
}

ProgramWindows::~ProgramWindows()
{
    m_about.reset();
    Pro = nullptr;
    m_help.reset();
    Help = nullptr;
    m_main.reset();
    F1 = nullptr;
}

int runZarnivo(int &argc, char **argv)
{
    QApplication application(argc, argv);
    PictureKinds::registerAll();
    QApplication::setApplicationName(QStringLiteral("Zarnivo"));
    // Only the main window's closing ends the program; the other two merely hide.
    QApplication::setQuitOnLastWindowClosed(false);

    ProgramWindows windows;
    F1->show();
    F1->activateWindow();
    QApplication::exec();
    return 0;
}
