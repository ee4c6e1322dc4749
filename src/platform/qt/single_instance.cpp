#include "platform/qt/single_instance.h"

#include <unistd.h>

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>
#include <string>

namespace vexlor {

namespace {

constexpr QByteArrayView ACTIVATE_REQUEST = "activate\n";

QString runtime_file(const std::filesystem::path& folder, const char* suffix) {
    const std::string leaf = "vexlor-" + std::to_string(::getuid()) + suffix;
    return QString::fromStdString((folder / leaf).string());
}

}  // namespace

single_instance::single_instance(const std::filesystem::path& runtime_folder)
    : socket_name_(runtime_file(runtime_folder, ".socket")), lock_(runtime_file(runtime_folder, ".lock")) {
    // Held for the whole run: never stale by age, only when its owner is gone.
    lock_.setStaleLockTime(0);
}

single_instance::~single_instance() {
    server_.close();
    if (lock_.isLocked()) {
        lock_.unlock();
    }
}

bool single_instance::claim() {
    if (!lock_.tryLock(0)) {
        return lock_.error() != QLockFile::LockFailedError;
    }
    // The lock is ours, so any socket left behind belongs to a dead copy.
    QLocalServer::removeServer(socket_name_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(socket_name_);
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
        while (QLocalSocket* peer = server_.nextPendingConnection()) {
            QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            QObject::connect(peer, &QLocalSocket::readyRead, peer, [this, peer] {
                if (peer->readAll().contains(ACTIVATE_REQUEST) && activated_) {
                    activated_();
                }
            });
        }
    });
    return true;
}

bool single_instance::activate_first(int timeout_ms) {
    // The first copy may hold the lock but not listen yet: try until the
    // deadline.
    const QDeadlineTimer deadline(timeout_ms);
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(socket_name_);
        const int left = static_cast<int>(deadline.remainingTime());
        if (socket.waitForConnected(left > 0 ? left : 0)) {
            socket.write(ACTIVATE_REQUEST.data(), ACTIVATE_REQUEST.size());
            const bool written = socket.waitForBytesWritten(left > 0 ? left : 0);
            socket.disconnectFromServer();
            return written;
        }
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(20);
    }
}

}  // namespace vexlor
