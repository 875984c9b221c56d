#pragma once
// Turns SIGTERM (a kill, the end of a service manager's session), SIGHUP (a closed
// terminal) and SIGINT (Ctrl+C in the terminal) into a Qt signal on the user-interface
// thread: the signal handler only writes a byte into a socket pair,
// whose other end a notifier reads. One instance at a time.
#include <QObject>

class QSocketNotifier;

class clsTerminationSignal : public QObject {
    Q_OBJECT
public:
    clsTerminationSignal();
    ~clsTerminationSignal() override;

signals:
    void received();

private:
    QSocketNotifier* notifier;
};
