#pragma once

#include <QDate>
#include <QMainWindow>

#include <array>

namespace LifePath {
struct BirthInput;
}

class FrameBox;
class LinkLabel;
class QComboBox;
class QLineEdit;
class Browser;
class Messages;
class QPushButton;

// The main window: name, date of birth and Next.
class MainWindow final : public QMainWindow
{
    Q_OBJECT
public:
    // The years the year list offers, in order.
    static constexpr int firstYear = 1900;
    static constexpr int lastYear = 2050;

    MainWindow(Browser &browser, Messages &messages, QWidget *parent = nullptr);

    // Puts the co-branding offer, or the full-branding one, on top in its frame.
    void setCoBrandOfferOnTop(bool coBrand);

Q_SIGNALS:
    // Next was pressed on a valid date of birth, which reduces to this
    // number; with the name as typed, for the printed reading.
    void readingRequested(int number, const QString &name, QDate birthDate);
    // The window is being closed, by File, Exit or its close box.
    void closing();
    // Help, Licenses: the user asks for the licences of what the program
    // is linked with.
    void licencesRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void next();
    // The names in the order the boxes are seen (the family name first where
    // the language writes it first), blanks around each left out.
    QString typedName() const;
    void about();
    // Shows the first failing check's message and moves the focus.
    bool validateInput(const LifePath::BirthInput &input);
    void buildControls();
    FrameBox *buildNameFrame(QWidget *client);
    // Answers the date lists in the order seen.
    std::array<QComboBox *, 3> buildBirthFrame(QWidget *nameFrame);
    void buildHiddenExitButton(QWidget *client);
    // Accessible names where the visible caption is not beside the control.
    void nameControls();
    void buildMenus();
    void fillDateLists();

    Browser &m_browser;
    Messages &m_messages;

    QLineEdit *m_firstNameEdit = nullptr;
    QLineEdit *m_middleNameEdit = nullptr;
    QLineEdit *m_lastNameEdit = nullptr;
    QComboBox *m_monthCombo = nullptr;
    QComboBox *m_dayCombo = nullptr;
    QComboBox *m_yearCombo = nullptr;
    // The same boxes in the order seen, which Tab and the name follow.
    std::array<QLineEdit *, 3> m_nameBoxesSeen{};
    QPushButton *m_nextButton = nullptr;
    LinkLabel *m_forumLink = nullptr;
    LinkLabel *m_coBrandLink = nullptr;
    LinkLabel *m_fullBrandLink = nullptr;
};
