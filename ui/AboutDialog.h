#pragma once

#include <QDialog>

class Services;

// Names the program and carries two links to the publisher's pages.
class AboutDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(Services &services, QWidget *parent = nullptr);
};
