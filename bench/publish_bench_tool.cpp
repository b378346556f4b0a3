// Publishes a project folder natively the way the editor's publish targets do (the progress
// measured and advanced, the copy skipping the source folders), so scripts/bench can time it
// against `cp -r` of the same tree.
//   plexara-publish-bench folder <project> <destination>   the folder copy (destination is made)
//   plexara-publish-bench exe <player> <project> <output>  the single executable
#include <cstdio>
#include <string>
#include <string_view>

#include "editor/publish.h"

namespace {

using plexara::PublishKind;
using plexara::PublishOutcome;

int Report(const PublishOutcome& outcome) {
  if (outcome.status == PublishOutcome::Status::Done) return 0;
  std::fprintf(stderr, "publish failed at %s\n", outcome.failedPath.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  plexara::PublishFileSystem& fs = plexara::NativePublishFileSystem();
  plexara::PublishProgress progress;
  if (mode == "folder" && argc == 4) {
    const std::string project = argv[2], destination = argv[3];
    if (!fs.FolderExists(destination) && !fs.CreateFolder(destination)) {
      std::fprintf(stderr, "cannot create %s\n", destination.c_str());
      return 1;
    }
    progress.SetTotal(plexara::PublishedBytes(project, PublishKind::Folder, fs));
    return Report(plexara::CopyProjectFolder(project, destination, progress, fs));
  }
  if (mode == "exe" && argc == 5) {
    const std::string player = argv[2], project = argv[3], output = argv[4];
    progress.SetTotal(plexara::PublishedBytes(project, PublishKind::Packed, fs));
    return Report(plexara::WriteSingleExecutable(player, project, output, progress, fs));
  }
  std::fprintf(stderr,
               "usage: plexara-publish-bench folder <project> <destination>\n"
               "       plexara-publish-bench exe <player> <project> <output>\n");
  return 2;
}
