#include "cli/DrawingModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace tallix::cli {

namespace {

constexpr char kModuleFile[] = "tallix-cli-draw.so";
constexpr char kEntry[] = "tallix_cli_drawing_module";

// The folder of this program's file, as the system names it: never guessed from the current
// folder or the arguments, since code loaded from a folder another user can write to would run
// as this user. Empty, with the reason, when the system cannot tell (no /proc, or a path longer
// than the system hands out).
std::string ProgramFolder(std::string& reason) {
    std::string path(256, '\0');
    while (true) {
        const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
        if (length < 0) {
            reason = "cannot find the folder of tallix-cli (/proc/self/exe: " +
                     std::string(std::strerror(errno)) + ")";
            return std::string();
        }
        if (static_cast<std::size_t>(length) < path.size() || path.size() >= (1u << 16)) {
            path.resize(static_cast<std::size_t>(length));
            break;
        }
        path.resize(path.size() * 2);  // perhaps cut: read again with room to spare
    }
    const std::size_t slash = path.rfind('/');
    if (path.empty() || path.front() != '/' || slash == std::string::npos) {
        reason = "cannot find the folder of tallix-cli (/proc/self/exe names '" + path + "')";
        return std::string();
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

const DrawingModule* Load(std::string& error) {
    std::string reason;
    const std::string folder = ProgramFolder(reason);
    if (folder.empty()) {
        error = "cannot load the drawing module: " + reason +
                "; it is loaded only from beside the program or its install's libexec folder";
        return nullptr;
    }
    // Beside the program in the build tree; TALLIX_CLI_MODULE_DIR, relative to the program's
    // folder, once installed. Both are absolute: the current folder plays no part.
    std::string path = folder + "/" + kModuleFile;
    if (::access(path.c_str(), F_OK) != 0) {
        path = folder + "/" TALLIX_CLI_MODULE_DIR "/" + kModuleFile;
    }
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = ::dlerror();
        error = "cannot load the drawing module: " + std::string(why ? why : path.c_str());
        return nullptr;
    }
    using Entry = const DrawingModule* (*)();
    const auto entry = reinterpret_cast<Entry>(::dlsym(handle, kEntry));
    const DrawingModule* module = entry != nullptr ? entry() : nullptr;
    if (module == nullptr || std::strcmp(module->version, TALLIX_VERSION) != 0) {
        error = "cannot load the drawing module: '" + path + "' is not the one of tallix-cli " +
                TALLIX_VERSION;
        return nullptr;
    }
    return module;
}

}  // namespace

const DrawingModule* LoadDrawingModule(std::string& error) {
    static std::string failure;
    static const DrawingModule* const module = Load(failure);
    if (module == nullptr) {
        error = failure;
    }
    return module;
}

}  // namespace tallix::cli
