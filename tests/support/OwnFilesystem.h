#pragma once

#include <QFile>
#include <QString>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fivaro::testing {

// A small tmpfs over a folder, for the refusals that no permission bit makes
// for root: a full disk and a read-only filesystem.
//
// It is mounted in a mount namespace of the test's own, with propagation cut
// off, so no other process on the machine ever sees it and it cannot outlive
// the test process, even one that dies. When the object goes, the tmpfs is
// unmounted and the test goes back to the namespace and the working folder it
// had. Only the calling thread changes namespace; the tests run on one.
class OwnFilesystem {
public:
    // The tmpfs, or nullptr with `refusal` saying why the machine does not
    // allow one (an unprivileged user, a container without the capability).
    static std::unique_ptr<OwnFilesystem> Mount(const QString& folder, std::size_t bytes,
                                                std::string& refusal) {
        std::unique_ptr<OwnFilesystem> filesystem(new OwnFilesystem(folder));
        const auto fail = [&refusal](const char* step) {
            refusal = std::string(step) + ": " + std::strerror(errno);
            return nullptr;
        };
        filesystem->namespace_ = open("/proc/thread-self/ns/mnt", O_RDONLY | O_CLOEXEC);
        filesystem->workingFolder_ = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (filesystem->namespace_ < 0 || filesystem->workingFolder_ < 0)
            return fail("keeping the mount namespace");
        if (unshare(CLONE_NEWNS) != 0)
            return fail("a mount namespace of its own");
        filesystem->unshared_ = true;
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return fail("cutting off mount propagation");
        const std::string size = "size=" + std::to_string(bytes);
        if (mount("tmpfs", filesystem->path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                  size.c_str()) != 0)
            return fail("mounting a tmpfs");
        filesystem->mounted_ = true;
        return filesystem;
    }

    OwnFilesystem(const OwnFilesystem&) = delete;
    OwnFilesystem& operator=(const OwnFilesystem&) = delete;

    ~OwnFilesystem() {
        if (mounted_)
            umount2(path_.c_str(), MNT_DETACH);
        // Joining a mount namespace also moves the working folder to its root.
        if (unshared_ && setns(namespace_, CLONE_NEWNS) == 0)
            static_cast<void>(fchdir(workingFolder_));
        for (int fd : {namespace_, workingFolder_})
            if (fd >= 0)
                close(fd);
    }

    // Takes every free block but `leaveFree` bytes (rounded down to whole
    // blocks) with a filler file; false if the filesystem did not fill up.
    bool FillUp(std::size_t leaveFree = 0) {
        const int fd = open(Filler().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const std::vector<char> block(4096, 'f');
        off_t size = 0;
        for (ssize_t written; (written = write(fd, block.data(), block.size())) > 0;)
            size += written;
        const bool full = errno == ENOSPC;
        const auto room = static_cast<off_t>(leaveFree / block.size() * block.size());
        const bool cut = room == 0 || ftruncate(fd, size > room ? size - room : 0) == 0;
        close(fd);
        return full && cut && FreeBytes() == static_cast<std::uint64_t>(room);
    }

    void MakeRoom() { unlink(Filler().c_str()); }

    bool SetReadOnly(bool readOnly) {
        const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
        return mount("tmpfs", path_.c_str(), "tmpfs", flags, nullptr) == 0;
    }

    std::uint64_t FreeBytes() const {
        struct statvfs info {};
        if (statvfs(path_.c_str(), &info) != 0)
            return 0;
        return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
    }

    // The filler's name, so that a test can leave it out of the folder's entries.
    static QString FillerName() { return QStringLiteral(".filler"); }

private:
    explicit OwnFilesystem(const QString& folder)
        : path_(QFile::encodeName(folder).toStdString()) {}

    std::string Filler() const {
        return path_ + "/" + QFile::encodeName(FillerName()).toStdString();
    }

    std::string path_;
    int namespace_ = -1;
    int workingFolder_ = -1;
    bool unshared_ = false;
    bool mounted_ = false;
};

} // namespace fivaro::testing
