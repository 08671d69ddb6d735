/*
 * Holds an exclusive flock for the object's lifetime, and fails at once where it would have to
 * wait.
 */
#include "server/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace quorix::server {

FileLock::FileLock(const std::string& file)
    : descriptor_(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (descriptor_ < 0) throw std::runtime_error(std::strerror(errno));
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        close(descriptor_);
        throw std::runtime_error("another Quorix game or server is using it");
    }
}

FileLock::~FileLock() {
    close(descriptor_);
}

}  // namespace quorix::server
