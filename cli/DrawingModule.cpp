#include "cli/DrawingModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstring>

namespace tallix::cli {

namespace {

constexpr char kModuleFile[] = "tallix-cli-draw.so";
constexpr char kEntry[] = "tallix_cli_drawing_module";

// The folder this program was started from.
std::string ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) {
        return ".";
    }
    const std::string program(path, static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/'));
}

const DrawingModule* Load(std::string& error) {
    const std::string folder = ProgramFolder();
    // Beside the program in the build tree; TALLIX_CLI_MODULE_DIR, relative to the program's
    // folder, once installed.
    std::string path = folder + "/" + kModuleFile;
    if (::access(path.c_str(), F_OK) != 0) {
        path = folder + "/" TALLIX_CLI_MODULE_DIR "/" + kModuleFile;
    }
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = ::dlerror();
        error = "cannot load the drawing module: " + std::string(reason ? reason : path.c_str());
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
