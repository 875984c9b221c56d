#include "PictureReaderProgram.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <unistd.h>

namespace {
constexpr const char* ReaderName = "sudoku-bench-read";

// Beside the running program in the build; in the package, the program is in bin/ and the
// reader in libexec/zentrow-sudoku/ under the same prefix.
std::filesystem::path ReaderPath()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path folder = self.parent_path();
    const std::filesystem::path beside = folder / ReaderName;
    if (!error && std::filesystem::exists(beside, error))
        return beside;
    return folder.parent_path() / ZENTROW_LIBEXEC_SUBDIR / ReaderName;
}
}

int RunPictureReader(const std::vector<std::string>& args)
{
    const std::string reader = ReaderPath().string();
    std::vector<char*> argv{ const_cast<char*>(reader.c_str()) };
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(reader.c_str(), argv.data());
    std::cerr << "sudoku-bench: the picture reader " << reader << " cannot be started: " << std::strerror(errno) << "\n";
    return 2;
}
