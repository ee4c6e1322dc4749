/*
 * Reads files piece by piece and replaces them through a temporary file renamed over the target.
 * One loop does the reading and hands each piece to a callback; the whole-file read is that loop
 * with a size check in its callback. A replace first resolves symbolic links, then fills a
 * temporary file beside the target, and renames it only once the data has been written, synced and
 * closed without error. Its main steps run through the function table the caller passes, while
 * reading, permissions and cleanup call the system directly.
 */
#include "common/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

namespace vexlor {

std::string_view describe(file_result r) {
    switch (r) {
        case file_result::OK:
            return "done";
        case file_result::NOT_FOUND:
            return "file not found";
        case file_result::OPEN_FAILED:
            return "file could not be opened";
        case file_result::READ_FAILED:
            return "file could not be read";
        case file_result::TOO_LARGE:
            return "file is too large";
        case file_result::WRITE_FAILED:
            return "file could not be written";
        case file_result::CANCELED:
            return "canceled";
    }
    // Reached only by a value outside the enumeration; without a default label, a compiler can
    // warn when a new enumerator has no case.
    return "unknown file error";
}

namespace {

// Owns a POSIX file descriptor.
class descriptor {
public:
    // The close call is a parameter so that a replace closes its temporary file through its step
    // table; the other descriptors take the default.
    explicit descriptor(int fd, int (*close_call)(int) = ::close) : fd_(fd), close_(close_call) {}
    descriptor(const descriptor&) = delete;
    descriptor& operator=(const descriptor&) = delete;
    ~descriptor() { close(); }
    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] bool valid() const { return fd_ >= 0; }
    // The number is forgotten even when closing fails, so the destructor cannot close it again
    // after the system has given it to another file. Closing twice reports success.
    bool close() {
        if (fd_ < 0) {
            return true;
        }
        const int rc = close_(fd_);
        fd_ = -1;
        return rc == 0;
    }

private:
    int fd_;
    int (*close_)(int);
};

// A write may take fewer bytes than asked: if 4 of 10 go out, the loop goes round with the
// remaining 6. An interrupted call is repeated.
bool write_all(const replace_steps& steps, int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = steps.write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The file a replace writes: `path` itself, or the file its chain of
// symbolic links leads to (a relative link counts from its own folder). A
// chain longer than the system follows is left as it is; the rename then
// replaces the link.
std::filesystem::path replace_target(const std::filesystem::path& path) {
    constexpr int MAX_LINKS = 40;
    std::filesystem::path target = path;
    for (int i = 0; i < MAX_LINKS; ++i) {
        std::error_code ec;
        // A path that does not exist is not a link either, so a file yet to be created comes back
        // unchanged.
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, ec))) {
            return target;
        }
        const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
        if (ec) {
            return target;
        }
        // A link /a/x holding ../b/f continues at /a/../b/f; an absolute one replaces the path
        // entirely.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return path;
}

int system_close(int fd) { return ::close(fd); }

}  // namespace

const replace_steps SYSTEM_REPLACE_STEPS{::mkstemp, ::write, ::fsync, system_close, ::rename};

file_result read_file_pieces(const std::filesystem::path& path, std::size_t piece_size,
                             const std::function<bool(std::span<const char>)>& consume) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        return file_result::NOT_FOUND;
    }
    if (std::filesystem::is_directory(path, ec)) {
        return file_result::OPEN_FAILED;
    }
    descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        // The file may vanish between the check above and the open, hence the second test for a
        // missing file.
        return errno == ENOENT ? file_result::NOT_FOUND : file_result::OPEN_FAILED;
    }
    // A read into an empty buffer returns 0, which the loop would take for the end of the file.
    std::vector<char> piece(piece_size == 0 ? 1 : piece_size);
    for (;;) {
        const ssize_t n = ::read(fd.get(), piece.data(), piece.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return file_result::READ_FAILED;
        }
        if (n == 0) {
            return file_result::OK;
        }
        // The span points into a buffer that the next read overwrites, so the consumer must copy
        // what it wants to keep.
        if (!consume(std::span<const char>(piece.data(), static_cast<std::size_t>(n)))) {
            return file_result::CANCELED;
        }
    }
}

file_result read_whole_file(const std::filesystem::path& path, std::string& out, std::size_t max_bytes) {
    out.clear();
    bool too_large = false;
    const file_result r = read_file_pieces(path, 64 * 1024, [&](std::span<const char> piece) {
        // `out` never exceeds the limit, so the subtraction cannot wrap. With a limit of 100 and
        // 70 bytes held, a piece of 30 fits and one of 31 stops the read.
        if (piece.size() > max_bytes - out.size()) {
            too_large = true;
            return false;
        }
        out.append(piece.data(), piece.size());
        return true;
    });
    // Tested before `r`, which is only CANCELED when the callback stopped for size.
    if (too_large) {
        out.clear();
        return file_result::TOO_LARGE;
    }
    if (r != file_result::OK) {
        out.clear();
    }
    return r;
}

file_result replace_file(const std::filesystem::path& link_or_path, const file_producer& produce,
                         const replace_steps& steps) {
    const std::filesystem::path path = replace_target(link_or_path);
    // A bare file name has an empty parent. The temporary file must share the target's folder
    // because a rename cannot cross file systems.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string temp_leaf = ".";
    temp_leaf += path.filename().string();
    temp_leaf += ".XXXXXX";
    std::string temp_name = (folder / temp_leaf).string();
    // mkstemp overwrites the six X's in place, so from here on `temp_name` is the real name that
    // the rename and the cleanup use.
    descriptor fd(steps.make_temporary(temp_name.data()), steps.close);
    if (!fd.valid()) {
        return file_result::WRITE_FAILED;
    }
    ::fcntl(fd.get(), F_SETFD, FD_CLOEXEC);
    // mkstemp makes the file private to its owner; a replaced file keeps the
    // permissions it had, a new one is readable by all like a plain document.
    struct stat old_status {};
    const mode_t mode = ::stat(path.c_str(), &old_status) == 0 ? (old_status.st_mode & 07777) : 0644;
    ::fchmod(fd.get(), mode);

    // Stays false after the first failed write, so a producer that ignores the result of `put`
    // cannot append data after a gap.
    bool write_ok = true;
    const bool produced = produce([&](std::string_view data) {
        if (write_ok && !write_all(steps, fd.get(), data)) {
            write_ok = false;
        }
        return write_ok;
    });
    const bool synced = write_ok && produced && steps.sync(fd.get()) == 0;
    // Closed on every path and before the rename, since closing can still report a write error.
    const bool closed = fd.close();
    if (!produced || !write_ok || !synced || !closed) {
        ::unlink(temp_name.c_str());
        // A producer that stopped on its own cancels; one that stopped because
        // a write failed, or whose data could not be flushed, failed to write.
        return (produced || !write_ok) ? file_result::WRITE_FAILED : file_result::CANCELED;
    }
    if (steps.rename(temp_name.c_str(), path.c_str()) != 0) {
        ::unlink(temp_name.c_str());
        return file_result::WRITE_FAILED;
    }
    // Make the rename itself durable.
    descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The new contents are already in place, so failing to open or sync the folder does not change
    // the result.
    if (dir.valid()) {
        ::fsync(dir.get());
    }
    return file_result::OK;
}

file_result replace_file(const std::filesystem::path& path, std::string_view contents, const replace_steps& steps) {
    return replace_file(
        path, [contents](const std::function<bool(std::string_view)>& put) { return put(contents); }, steps);
}

}  // namespace vexlor
