#include "FakeServices.h"
#include "LockHolder.h"
#include "PlatformInstance.h"
#include "QtServices.h"
#include "TemporaryHome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// The promises the interfaces state on when an answer comes, held against
// the real services (in a temporary home, with another copy holding the
// lock) and against the fakes the window tests run on alike, so that no
// window test passes on an order of events the program never meets.
class TestContracts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void instanceGuardAnswersOnlyAfterTheCallReturns_data();
    void instanceGuardAnswersOnlyAfterTheCallReturns();
    void messageKeepsTheProgramRunningWhileShown_data();
    void messageKeepsTheProgramRunningWhileShown();
    void noticeRunsTheAnswerBeforeItCloses_data();
    void noticeRunsTheAnswerBeforeItCloses();

private:
    QString lockPath() const;
    QTemporaryDir m_home;
};

namespace {

// One of the two under test: the real services or the fake.
struct Implementation {
    std::unique_ptr<QtServices> real;
    std::unique_ptr<FakeServices> fake;

    explicit Implementation(bool isReal)
    {
        if (isReal)
            real = std::make_unique<QtServices>();
        else
            fake = std::make_unique<FakeServices>();
    }
    InstanceGuard &instance() const { return real ? static_cast<InstanceGuard &>(*real) : *fake; }
    Messages &messages() const { return real ? static_cast<Messages &>(*real) : *fake; }
};

// What the caller saw, shared with the callbacks, which may outlive a failed test.
struct Seen {
    bool returned = false;
    int answers = 0;
    bool answeredBeforeReturn = false;
    QStringList steps;
};

// The user presses Enter on the real box, once it shows.
void pressEnterOnTheBox(const std::shared_ptr<Seen> &seen)
{
    QTimer::singleShot(0, qApp, [seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen->steps.append(QStringLiteral("shown"));
        QTest::keyClick(box, Qt::Key_Return);
    });
}

} // namespace

void TestContracts::initTestCase()
{
    QVERIFY(useTemporaryHome(m_home));
}

void TestContracts::init()
{
    // Each test starts with no lock.
    QDir().mkpath(m_home.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(m_home.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::remove(lockPath());
}

QString TestContracts::lockPath() const
{
    return Platform::instanceLockFolder() + QStringLiteral("/KZLifePathNumber.lock");
}

void TestContracts::instanceGuardAnswersOnlyAfterTheCallReturns_data()
{
    QTest::addColumn<bool>("real");
    QTest::addColumn<bool>("listening"); // whether the running copy answers
    QTest::addColumn<bool>("handFocus"); // handFocusToRunningCopy, else callRunningCopy
    for (const bool handFocus : {false, true}) {
        const char *call = handFocus ? "handing the focus over" : "calling the running copy";
        QTest::addRow("real, %s", call) << true << true << handFocus;
        QTest::addRow("real, %s that does not answer", call) << true << false << handFocus;
        QTest::addRow("fake, %s", call) << false << true << handFocus;
    }
}

// `done` never runs inside the call, and runs once, whether the running copy
// answers or not.
void TestContracts::instanceGuardAnswersOnlyAfterTheCallReturns()
{
    QFETCH(bool, real);
    QFETCH(bool, listening);
    QFETCH(bool, handFocus);

    QProcess runningCopy;
    if (real)
        QVERIFY(LockHolder::start(runningCopy, lockPath(), listening));
    const auto endRunningCopy = qScopeGuard([&runningCopy] {
        runningCopy.kill();
        runningCopy.waitForFinished(10000);
    });
    Implementation services(real);
    if (!real)
        services.fake->lockAnswer = InstanceLock::HeldElsewhere;
    QCOMPARE(services.instance().lockSingleInstance(), InstanceLock::HeldElsewhere);

    const auto seen = std::make_shared<Seen>();
    const auto done = [seen] {
        ++seen->answers;
        seen->answeredBeforeReturn = seen->answeredBeforeReturn || !seen->returned;
    };
    if (handFocus)
        services.instance().handFocusToRunningCopy(done);
    else
        services.instance().callRunningCopy(done);
    seen->returned = true;
    QCOMPARE(seen->answers, 0);
    QTRY_COMPARE(seen->answers, 1);
    QVERIFY(!seen->answeredBeforeReturn);
    // Once only: nothing more is on its way.
    QCoreApplication::processEvents();
    QCOMPARE(seen->answers, 1);
}

void TestContracts::messageKeepsTheProgramRunningWhileShown_data()
{
    QTest::addColumn<bool>("real");
    QTest::newRow("real") << true;
    QTest::newRow("fake") << false;
}

// A message is modal: it answers once the user has, and what was already on
// its way has run meanwhile.
void TestContracts::messageKeepsTheProgramRunningWhileShown()
{
    QFETCH(bool, real);
    const auto seen = std::make_shared<Seen>();
    QTimer::singleShot(0, qApp, [seen] { seen->steps.append(QStringLiteral("on its way")); });
    if (real) {
        pressEnterOnTheBox(seen);
    }
    Implementation services(real);
    QCOMPARE(services.messages().showMessage(nullptr, QStringLiteral("Please Enter Your First Name"),
                                             MessageIcon::Information, MessageButtons::Ok),
             MessageAnswer::Ok);
    seen->steps.append(QStringLiteral("returned"));
    QStringList expected{QStringLiteral("on its way"), QStringLiteral("returned")};
    if (real)
        expected.insert(1, QStringLiteral("shown"));
    QCOMPARE(seen->steps, expected);
}

void TestContracts::noticeRunsTheAnswerBeforeItCloses_data()
{
    QTest::addColumn<bool>("real");
    QTest::addColumn<QString>("callBack"); // when `answered` calls closeBox
    for (const bool real : {true, false}) {
        const char *name = real ? "real" : "fake";
        QTest::addRow("%s, at once", name) << real << "at once";
        QTest::addRow("%s, from the event loop", name) << real << "from the event loop";
        QTest::addRow("%s, never", name) << real << "never";
    }
}

// The user's answer runs `answered` while the box is still shown; the box
// closes, and the call returns, once it has called back, or after a short
// time without it: a late call back then finds nothing to end.
void TestContracts::noticeRunsTheAnswerBeforeItCloses()
{
    QFETCH(bool, real);
    QFETCH(QString, callBack);

    const auto seen = std::make_shared<Seen>();
    if (real) {
        pressEnterOnTheBox(seen);
    }
    bool boxShownWhenAnswered = false;
    std::function<void()> keptCloseBox;
    const Messages::Answered answered = [&, seen](const std::function<void()> &closeBox) {
        seen->steps.append(QStringLiteral("answered"));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        boxShownWhenAnswered = box && box->isVisible();
        if (callBack == QLatin1String("at once")) {
            seen->steps.append(QStringLiteral("called back"));
            closeBox();
        } else if (callBack == QLatin1String("from the event loop")) {
            QTimer::singleShot(0, qApp, [seen, closeBox] {
                seen->steps.append(QStringLiteral("called back"));
                closeBox();
            });
        } else {
            keptCloseBox = closeBox;
        }
    };
    Implementation services(real);
    services.messages().showNotice(nullptr, QStringLiteral("Application is already running"), MessageIcon::Information,
                                   answered);
    seen->steps.append(QStringLiteral("returned"));

    QStringList expected{QStringLiteral("answered"), QStringLiteral("called back"), QStringLiteral("returned")};
    if (callBack == QLatin1String("never"))
        expected.removeAll(QStringLiteral("called back"));
    if (real)
        expected.prepend(QStringLiteral("shown"));
    QCOMPARE(seen->steps, expected);
    // The fake has no box to look at.
    QVERIFY(!real || boxShownWhenAnswered);
    QVERIFY(!QApplication::activeModalWidget());
    if (keptCloseBox)
        keptCloseBox();
    QCoreApplication::processEvents();
    QCOMPARE(seen->steps, expected);
}

KZ_TEST_MAIN_WITH_LOCK_HOLDER(TestContracts)
#include "tst_contracts.moc"
