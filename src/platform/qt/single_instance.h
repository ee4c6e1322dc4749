#pragma once
// One running copy per user. The first copy holds a lock file and listens on
// a local socket, both in the user's runtime folder; a later start finds the
// lock taken, asks the first copy over the socket to come forward, and ends.
// The lock, not the socket, decides who is first, so two copies started at
// the same moment cannot both win, and a copy that crashed leaves a lock
// that the next start recognises as stale (its process is gone).

#include <QLocalServer>
#include <QLockFile>
#include <filesystem>
#include <functional>

namespace vexlor {

class single_instance {
public:
    // The lock and the socket are "vexlor-<uid>.lock" and
    // "vexlor-<uid>.socket" in `runtime_folder`.
    explicit single_instance(const std::filesystem::path& runtime_folder);
    single_instance(const single_instance&) = delete;
    single_instance& operator=(const single_instance&) = delete;
    ~single_instance();

    // True when this process is the first copy (it then keeps the lock and
    // answers later starts until it ends). Also true when the lock cannot be
    // made at all (an unwritable folder): the program then runs unguarded.
    bool claim();
    // Asks the first copy to bring its window forward, waiting at most
    // `timeout_ms` for it to answer; true when the request was delivered.
    bool activate_first(int timeout_ms);
    // What the first copy does when a later start asks it to come forward.
    void on_activation(std::function<void()> activated) { activated_ = std::move(activated); }

    [[nodiscard]] const QString& socket_name() const { return socket_name_; }

private:
    QString socket_name_;
    QLockFile lock_;
    QLocalServer server_;
    std::function<void()> activated_;
};

}  // namespace vexlor
