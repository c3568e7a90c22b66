// Veltrix: the program's start.
#include <QApplication>

#include "high/frmhigh.h"
#include "mainwin/frmmain.h"
#include "platform/app_title.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(applicationTitle());

    TFrmmain Frmmain;
    TFrmhigh Frmhigh;
    Frmmain.setHighScoreDialog(Frmhigh);
    Frmmain.show();
    return QApplication::exec();  // nothing is saved at exit
}
