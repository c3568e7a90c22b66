// The game's start, as the program makes it, ending at the main window's first painted frame.
#include <QApplication>

#include "bench/first_frame.h"
#include "high/frmhigh.h"
#include "mainwin/frmmain.h"
#include "platform/app_title.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(applicationTitle());

    TFrmmain Frmmain;
    TFrmhigh Frmhigh;
    Frmmain.setHighScoreDialog(Frmhigh);
    const FirstFrame firstFrame(Frmmain);
    Frmmain.show();
    return QApplication::exec();
}
