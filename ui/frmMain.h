#pragma once

#include <QMainWindow>

class LinkLabel;
class Program;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class Services;

// The main window: name, date of birth and Next.
class frmMain final : public QMainWindow
{
    Q_OBJECT
public:
    frmMain(Program &program, Services &services, QWidget *parent = nullptr);

    // Runs once, before the window is first shown.
    void Form_Load();
    // Shows the first failing check's message and moves the focus.
    bool ValidateInput();

    // Puts one of the two offer labels on top within its frame.
    void bringOfferToFront(bool coBrand);

    // Each answers the character the box takes in place of the typed one.
    static QChar txtFirstName_KeyPress(QChar key);
    static QChar txtMiddleName_KeyPress(QChar key);
    static QChar txtLastName_KeyPress(QChar key);

public Q_SLOTS:
    void cmdNext_Click();
    void cmdExit_Click();
    void mnuNext_Click();
    void mnuExit_Click();
    void mnuOnline_Click();
    void mnuVisit_Click();
    void mnuUpdate_Click();
    void mnuAbout_Click();
    void mnuDonate_Click();
    void mkmoney_Click();
    void Label61_Click();
    void lblCobrand_Click();
    void lblFullBrand_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void Form_Unload();

    Program &m_program;
    Services &m_services;

    QLineEdit *m_txtFirstName = nullptr;
    QLineEdit *m_txtMiddleName = nullptr;
    QLineEdit *m_txtLastName = nullptr;
    QComboBox *m_cboMonth = nullptr;
    QComboBox *m_cboDate = nullptr;
    QComboBox *m_cboYear = nullptr;
    QPushButton *m_cmdNext = nullptr;
    QPushButton *m_cmdExit = nullptr;
    LinkLabel *m_Label61 = nullptr;
    LinkLabel *m_lblCobrand = nullptr;
    LinkLabel *m_lblFullBrand = nullptr;
};
