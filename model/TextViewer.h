#pragma once
// Files for the desktop's text viewer: where a dump file goes, starting the viewer
// on it, and removing the file again when the program ends.
#include <string>

// The path of a file with this name in the program's folder when that folder is
// writable, otherwise in the user's temporary folder.
std::string DumpFilePath(const std::string& fileName);

// Starts the desktop's text viewer (xdg-open) on the file without waiting for it.
// Throws std::runtime_error when the viewer cannot be started.
void OpenInTextViewer(const std::string& path);

// Deletes the file when the program ends, so that the viewer can still read it now.
void RemoveWhenProgramEnds(const std::string& path);
