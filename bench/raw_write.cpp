#include "raw_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>

bool WriteFileRaw(const std::filesystem::path& file, std::string_view bytes) {
    const std::string temporary = file.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = true;
    while (ok && !bytes.empty()) {
        const auto written = ::write(fd, bytes.data(), bytes.size());
        ok = written > 0;
        if (ok) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    ok = ::close(fd) == 0 && ok;
    return ok && ::rename(temporary.c_str(), file.c_str()) == 0;
}
