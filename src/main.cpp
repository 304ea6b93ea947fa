#include "shell/app.h"
#include "shell/form1.h"
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    limitScaleFactor();
    QApplication app(argc, argv);
    configureApplication(app);
    Form1 window;
    window.Form_Load();
    window.showCentred();
    return app.exec();
}
