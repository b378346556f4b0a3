// plexara-starter EDITOR_FOLDER   writes the template library the editor ships with into
// EDITOR_FOLDER\Templates (the folder is created when missing); the editor's initialisation run
// ("Plexara.exe -I") then makes the thumbnails.
#include <cstdio>
#include <string>

#include "starter/starter_library.h"
#include "storage/packed_tree.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: plexara-starter EDITOR_FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  plexara::TreeFileSystem& fs = plexara::NativeTreeFileSystem();
  if (!fs.FolderExists(folder) && !fs.CreateFolder(folder)) {
    std::fprintf(stderr, "plexara-starter: cannot create %s\n", folder.c_str());
    return 1;
  }
  if (!plexara::starter::WriteStarterLibrary(folder)) {
    std::fprintf(stderr, "plexara-starter: writing the templates into %s failed\n", folder.c_str());
    return 1;
  }
  return 0;
}
