/*
 * The handler installed for each ending signal only writes one byte to sockets[0]. The
 * QSocketNotifier on sockets[1] then fires in the event loop, which reads that byte and emits
 * received, so receivers run as ordinary Qt code. The descriptors sit at file scope where the
 * handler can reach them, which is why only one instance at a time works.
 */
#include "clsTerminationSignal.h"

#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int sockets[2] = { -1, -1 }; // [0] written by the handler, [1] read by the notifier

// A kill, a closed terminal, Ctrl+C in the terminal that started the program.
constexpr int EndingSignals[] = { SIGTERM, SIGHUP, SIGINT };

void OnTerminate(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(sockets[0], &byte, 1);
}
}

clsTerminationSignal::clsTerminationSignal()
{
    ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets);
    notifier = new QSocketNotifier(sockets[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(sockets[1], &byte, 1);
        emit received();
    });
    struct sigaction action = {};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int ending : EndingSignals)
        ::sigaction(ending, &action, nullptr);
}

clsTerminationSignal::~clsTerminationSignal()
{
    // Default handling is restored before the sockets close, and the descriptors are then set back
    // to -1.
    for (const int ending : EndingSignals)
        std::signal(ending, SIG_DFL);
    delete notifier;
    ::close(sockets[0]);
    ::close(sockets[1]);
    sockets[0] = sockets[1] = -1;
}
