#pragma once

#include <QDialog>

class Browser;

// Names the program and carries two links to the publisher's pages.
class AboutDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(Browser &browser, QWidget *parent = nullptr);
};
