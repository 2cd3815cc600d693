// Preloaded into a process whose start is measured: counts its waits for the
// X server's replies and the time spent in them, in a small file another
// process reads while this one runs (it is killed, so it never reports).
// The file is named by KZ_XWAITS_FILE and holds two 64-bit numbers: the
// replies waited for and the nanoseconds waited.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct Totals {
    std::atomic<std::uint64_t> replies;
    std::atomic<std::uint64_t> nanoseconds;
};

Totals *totals()
{
    static Totals *const shared = []() -> Totals * {
        const char *path = std::getenv("KZ_XWAITS_FILE");
        const int file = path ? open(path, O_RDWR) : -1;
        if (file < 0)
            return nullptr;
        void *mapped = mmap(nullptr, sizeof(Totals), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
        close(file);
        return mapped == MAP_FAILED ? nullptr : static_cast<Totals *>(mapped);
    }();
    return shared;
}

std::uint64_t now()
{
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<std::uint64_t>(time.tv_sec) * 1000000000U + static_cast<std::uint64_t>(time.tv_nsec);
}

template<typename Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Times one call that waits for the server.
template<typename Call>
auto timed(Call call)
{
    const std::uint64_t start = now();
    auto result = call();
    if (Totals *shared = totals()) {
        shared->replies.fetch_add(1);
        shared->nanoseconds.fetch_add(now() - start);
    }
    return result;
}

} // namespace

// libxcb's own types are opaque here: a connection, a generic error, and a
// checked request's cookie, which is one 32-bit sequence number.
extern "C" {

void *xcb_wait_for_reply(void *connection, unsigned int request, void **error)
{
    using Function = void *(*)(void *, unsigned int, void **);
    static const auto original = next<Function>("xcb_wait_for_reply");
    return timed([&] { return original(connection, request, error); });
}

void *xcb_wait_for_reply64(void *connection, std::uint64_t request, void **error)
{
    using Function = void *(*)(void *, std::uint64_t, void **);
    static const auto original = next<Function>("xcb_wait_for_reply64");
    return timed([&] { return original(connection, request, error); });
}

void *xcb_request_check(void *connection, unsigned int cookie)
{
    using Function = void *(*)(void *, unsigned int);
    static const auto original = next<Function>("xcb_request_check");
    return timed([&] { return original(connection, cookie); });
}
}
