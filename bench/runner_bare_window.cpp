// The yardstick of the start-up benchmark: a bare application with an empty main window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
