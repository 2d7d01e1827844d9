// A stranger's tallix-cli-draw.so, for the test that tallix-cli never loads code from the
// current folder: loading it runs its constructor, which leaves a mark where TALLIX_TEST_MARK
// says. No run of tallix-cli may leave that mark.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace {

__attribute__((constructor)) void LeaveMark() {
    if (const char* mark = std::getenv("TALLIX_TEST_MARK")) {
        const int fd = ::open(mark, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

}  // namespace
