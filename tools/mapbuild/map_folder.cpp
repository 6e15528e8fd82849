/*
 * Replaces the files of a map folder in three passes: it writes each wanted file under a temporary
 * name, deletes those without content, then renames the new ones into place. A failure while
 * writing therefore leaves the old files as they were, whereas one in the later passes can leave
 * some already deleted or replaced.
 */
#include "mapbuild/map_folder.h"

#include "mapbuild/build_error.h"
#include "platform/os/file.h"
#include "platform/os/file_system.h"

namespace wendomarix::mapbuild {
namespace {

Path TemporaryPath(const Path& path) { return path.string() + ".new"; }

bool IsWanted(const MapFile& file, const Path& path) {
  if (!file.content) return false;
  const std::optional<FileInfo> existing = GetFileInfo(path);
  return file.owner == MapFile::Owner::kBuilder || !existing || existing->size != std::ssize(*file.content);
}

}  // namespace

void WriteMapFolder(const Path& folder, std::span<const MapFile> files) {
  if (!MakeFolder(folder)) throw BuildError("cannot make the folder " + folder.string());
  std::vector<Path> written;
  const auto give_up = [&written](const Path& path) {
    for (const Path& each : written) RemoveFile(TemporaryPath(each));
    throw BuildError("cannot write " + path.string());
  };

  for (const MapFile& file : files) {
    const Path path = ResolvePath(folder / file.name);
    if (!IsWanted(file, path)) continue;
    // Noted before the write, so that `give_up` also removes a temporary file that was only partly
    // written.
    written.push_back(path);
    if (IsFolder(path) || !WriteWholeFile(TemporaryPath(path), *file.content)) give_up(path);
  }
  for (const MapFile& file : files) {
    const Path path = folder / file.name;
    if (!file.content && IsFile(path) && !RemoveFile(path)) give_up(path);
  }
  for (const Path& path : written) {
    if (!RenameFile(TemporaryPath(path), path, IfExists::kReplace)) give_up(path);
  }
}

}  // namespace wendomarix::mapbuild
