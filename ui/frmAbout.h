#pragma once

#include <QDialog>

class Services;

// Names the program and carries two links; shown modally.
class frmAbout final : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(Services &services, QWidget *parent = nullptr);

    // Loads a fresh window, centres it on the screen and returns once it is closed.
    static void showModal(Services &services);

public Q_SLOTS:
    void cmdOK_Click();
    void lblHomePage_Click();
    void lblCoBrand_Click();

private:
    Services &m_services;
};
