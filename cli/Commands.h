// The subcommands of tallix-cli. Each takes its own arguments (after the command name) and
// returns the process exit status: 0 done, 1 a file could not be read or written, 2 bad usage.
#pragma once

#include <string>
#include <vector>

namespace tallix::cli {

using Arguments = std::vector<std::string>;

int RunNew(const Arguments& args);
int RunExport(const Arguments& args);
int RunSolve(const Arguments& args);
int RunRender(const Arguments& args);
int RunPrint(const Arguments& args);
int RunCheck(const Arguments& args);
int RunConvert(const Arguments& args);
int RunGenerate(const Arguments& args);

}  // namespace tallix::cli
