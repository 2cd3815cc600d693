#pragma once

#include <QtGlobal>

#include <functional>

enum class InstanceLock {
    Acquired,      // this is the only running copy
    HeldElsewhere, // another live copy holds the lock
    Unavailable    // no lock could be made; run anyway
};

// One running copy per user: the instance lock, and the channel by which a
// second start reaches the copy that holds it.
class InstanceGuard
{
public:
    Q_DISABLE_COPY_MOVE(InstanceGuard)
    virtual ~InstanceGuard() = default;

    // Taken once at start-up and held for the life of the process.
    virtual InstanceLock lockSingleInstance() = 0;
    // With the lock acquired: `called` runs whenever a second start asks
    // this copy to come forward.
    virtual void answerSecondStarts(std::function<void()> called) = 0;
    // With the lock held elsewhere: asks the running copy to come forward;
    // `done` runs once it has, or after a short time limit, and never before
    // this returns.
    virtual void callRunningCopy(std::function<void()> done) = 0;
    // With the lock held elsewhere, once the user has answered this copy:
    // where the desktop moves the focus only with the leave of the window
    // the user last used (Wayland), hands that leave to the running copy,
    // which comes forward with it. `done` runs after, never before this
    // returns.
    virtual void handFocusToRunningCopy(std::function<void()> done) = 0;

protected:
    InstanceGuard() = default;
};
