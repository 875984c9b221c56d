#include "TextViewer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {
fs::path ProgramFolder()
{
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : exe.parent_path();
}

struct FilesRemovedAtExit {
    std::vector<std::string> paths;
    ~FilesRemovedAtExit()
    {
        for (const std::string& path : paths)
            std::remove(path.c_str());
    }
};
}

std::string DumpFilePath(const std::string& fileName)
{
    const fs::path folder = ProgramFolder();
    if (access(folder.c_str(), W_OK) == 0)
        return (folder / fileName).string();
    return (fs::temp_directory_path() / fileName).string();
}

void OpenInTextViewer(const std::string& path)
{
    // An argument vector, no shell: the path is passed as one argument whatever it holds.
    std::vector<char*> argv{ const_cast<char*>("xdg-open"), const_cast<char*>(path.c_str()), nullptr };
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start the text viewer for " + path);
    // xdg-open hands the file to the viewer and ends; collect it without waiting here.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void RemoveWhenProgramEnds(const std::string& path)
{
    static FilesRemovedAtExit files;
    files.paths.push_back(path);
}
