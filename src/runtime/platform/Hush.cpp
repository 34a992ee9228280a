/*
 * Points standard error at /dev/null while a Hush lives, keeping a duplicate of the old descriptor
 * to put back at the end.
 */
#include "runtime/platform/Hush.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

void redirectErrorsTo(int descriptor) {
    if (descriptor < 0)
        return;
    ::dup2(descriptor, STDERR_FILENO);
    ::close(descriptor);
}

} // namespace

Hush::Hush() : myTerminal(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (myTerminal >= 0)
        redirectErrorsTo(::open("/dev/null", O_WRONLY));
}

Hush::~Hush() {
    redirectErrorsTo(myTerminal);
}
