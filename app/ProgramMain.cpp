#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quormax 2009"));
    window.resize(1024, 720);
    window.show();
    return app.exec();
}
