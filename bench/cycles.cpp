// In-process figures on a real display: the time from Next to the reading
// painted, and resident memory over many Next/Back cycles and about windows.
// Every step returns to the event loop, as a user's clicks do, so windows
// closed by a step are deleted before the next.
#include "ApplicationSetup.h"
#include "MainWindow.h"
#include "Program.h"
#include "QtServices.h"
#include "ResultWindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <unistd.h>
#include <vector>

namespace {

// Reads the second field of /proc/self/statm, the resident size in pages, and turns it into KiB:
// 3000 pages with 4096-byte pages give 3000 × 4 = 12000 KiB. It returns -1 when the file cannot be
// opened.
long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

// Takes its own copy to sort. With an even count it takes the upper of the two middle values: for
// 200 timings that is index 100.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Drives the running program as a user would, through its own buttons and menu. Each step is
// posted to the event loop with a zero-time single shot, never called directly, so windows closed
// by one step are deleted before the next.
class Bench final : public QObject
{
public:
    explicit Bench(Program &program)
        : m_program(program)
    {
        MainWindow *main = program.mainWindow();
        main->findChild<QLineEdit *>(QStringLiteral("txtFirstName"))->setText(QStringLiteral("ANN"));
        main->findChild<QLineEdit *>(QStringLiteral("txtLastName"))->setText(QStringLiteral("LEE"));
        m_next = main->findChild<QPushButton *>(QStringLiteral("cmdNext"));
    }

    // The order is 20 untimed warm-up cycles, then 200 timed ones, then 1000 (3000 with
    // KZ_BENCH_LONG) that are counted for memory. The long run stops there; otherwise 20 warm-up
    // about windows come first, then 1000 counted ones.
    void run()
    {
        // Warm up, then time, then count memory over the long runs.
        cycles(20, false, [this] {
            cycles(200, true, [this] {
                std::printf("next_to_reading_painted_ms median=%.2f max=%.2f target<16\n", median(m_times),
                            *std::max_element(m_times.begin(), m_times.end()));
                m_before = residentKiB();
                cycles(qEnvironmentVariableIsSet("KZ_BENCH_LONG") ? 3000 : 1000, false, [this] {
                    const long after = residentKiB();
                    std::printf("resident_growth_next_back_1000_KiB %ld (from %ld to %ld) target<1024\n",
                                after - m_before, m_before, after);
                    if (qEnvironmentVariableIsSet("KZ_BENCH_LONG")) {
                        m_program.shutDown();
                        return;
                    }
                    abouts(20, [this] {
                        m_before = residentKiB();
                        abouts(1000, [this] {
                            const long after = residentKiB();
                            std::printf("resident_growth_about_1000_KiB %ld (from %ld to %ld) target<1024\n",
                                        after - m_before, m_before, after);
                            std::fflush(stdout);
                            m_program.shutDown();
                        });
                    });
                });
            });
        });
    }

protected:
    // Watches the result display's viewport. The first paint after a click takes the elapsed time
    // in milliseconds (4,200,000 ns gives 4.2) and posts Back rather than clicking inside the
    // paint. It returns false so the paint still happens.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_waitingForPaint) {
            m_waitingForPaint = false;
            if (m_timing)
                m_times.push_back(m_timer.nsecsElapsed() / 1e6);
            QTimer::singleShot(0, this, [this] { back(); });
        }
        return false;
    }

private:
    // Each call replaces the counter, the timing flag and the continuation. The nesting in run
    // only calls the next stage from the previous stage's continuation.
    void cycles(int count, bool timing, std::function<void()> then)
    {
        m_left = count;
        m_timing = timing;
        m_then = std::move(then);
        QTimer::singleShot(0, this, [this] { next(); });
    }

    void next()
    {
        // The post-decrement makes exactly count clicks: a count of 3 clicks with m_left at 2, 1
        // and 0, then finds 0 and posts the continuation.
        if (m_left-- == 0) {
            QTimer::singleShot(0, this, m_then);
            return;
        }
        if (qEnvironmentVariableIsSet("KZ_BENCH_TRACE") && m_left % 250 == 0)
            std::fprintf(stderr, "cycles left %d: resident %ld KiB, heap in use %zu KiB\n", m_left, residentKiB(),
                         mallinfo2().uordblks / 1024);
        // The timer starts before the click, so the time covers the click's handling through to
        // the paint.
        m_timer.start();
        m_waitingForPaint = true;
        m_next->click();
        // The filter goes on after the click, on the result window the program holds once Next has
        // run.
        m_program.resultWindow()
            ->findChild<QPlainTextEdit *>(QStringLiteral("txtDisplay"))
            ->viewport()
            ->installEventFilter(this);
    }

    void back()
    {
        m_program.resultWindow()->findChild<QPushButton *>(QStringLiteral("cmdback"))->click();
        QTimer::singleShot(0, this, [this] { next(); });
    }

    void abouts(int count, std::function<void()> then)
    {
        if (count == 0) {
            QTimer::singleShot(0, this, then);
            return;
        }
        // The close is queued before the trigger, so it runs from the event loop once the about
        // window is up as the active modal widget.
        QTimer::singleShot(0, this, [] {
            if (QWidget *about = QApplication::activeModalWidget())
                about->close();
        });
        m_program.mainWindow()->findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
        QTimer::singleShot(0, this, [this, count, then] { abouts(count - 1, then); });
    }

    Program &m_program;
    QPushButton *m_next = nullptr;
    QElapsedTimer m_timer;
    bool m_waitingForPaint = false;
    bool m_timing = false;
    int m_left = 0;
    long m_before = 0;
    std::vector<double> m_times;
    std::function<void()> m_then;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    configureApplication();
    QtServices services;
    Program program(Program::Services::of(services));
    program.start();
    // A program that ended during its start gives exit code 1, and no bench runs.
    if (program.hasEnded())
        return 1;
    Bench bench(program);
    // The bench begins 100 ms after the event loop starts.
    QTimer::singleShot(100, &bench, [&bench] { bench.run(); });
    return QApplication::exec();
}
