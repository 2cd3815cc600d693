#pragma once

#include <QWidget>

class Browser;
class HintFilter;
class Messages;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class RandomSource;

// The farewell window: shown on the way out, invites a referral; its Exit
// and its close box end the program.
class FarewellWindow final : public QWidget
{
    Q_OBJECT
public:
    // Reseeds the draw and chooses one of the support texts.
    FarewellWindow(Browser &browser, Messages &messages, RandomSource &random, QWidget *parent = nullptr);

    static QString supportText(int index);
    // A draw in [0, 1) as the index of a support text, 0 to 3.
    static int supportTextIndex(double unit);

Q_SIGNALS:
    void exitRequested();
    // The window is being closed by its close box.
    void closing();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Reseeds the draw, which chooses the support text.
    void buildHeader(RandomSource &random);
    // The forum button and Exit; answers Exit.
    QPushButton *buildButtons();
    // Answers the frame's button, which comes second in the tab order.
    QPushButton *buildReferralFrame();
    QWidget *buildCatalogueFrame();
    QLineEdit *addReferralBox(QWidget *frame, const char *name, const QString &hint, int left, int top);

    // Above other windows as designed, yet a page it opens must come up in
    // front of it: it steps down as it opens one, and back up once it is
    // active again.
    void setKeptOnTop(bool onTop);
    void stepDownForPage() { setKeptOnTop(false); }
    void submitReferral();
    void visitForum();
    // The message box keeps its line breaks as CR LF, as it was designed.
    QString messageText() const;

    Browser &m_browser;
    Messages &m_messages;
    HintFilter *m_hints = nullptr;
    QPushButton *m_visitForumButton = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QLineEdit *m_emailEdit = nullptr;
    QLineEdit *m_friendEmailEdit = nullptr;
    QLineEdit *m_friendNameEdit = nullptr;
    QPlainTextEdit *m_messageEdit = nullptr;
};
