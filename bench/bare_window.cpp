// The yardstick for start-up: a bare Qt Widgets window with a menu bar, a line
// edit, a combo box and a button, and nothing else.
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt Window"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    auto *client = new QWidget(&window);
    auto *layout = new QHBoxLayout(client);
    layout->addWidget(new QLineEdit(client));
    auto *list = new QComboBox(client);
    list->addItems({QStringLiteral("January"), QStringLiteral("February")});
    layout->addWidget(list);
    layout->addWidget(new QPushButton(QStringLiteral("&Next"), client));
    window.setCentralWidget(client);
    window.show();
    return QApplication::exec();
}
