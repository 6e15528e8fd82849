/*
 * Replaces two files as one by way of renames. The road file under its `.saved` name is the
 * marker: `Save` puts it there once both new files are on disk, and `Recover` goes by it to finish
 * a save or discard it.
 */
#include "route/avoid/avoid_file_pair.h"

#include "platform/os/file.h"
#include "platform/os/file_system.h"

namespace wendomarix {
namespace {

Path WithEnding(const Path& path, TextView ending) { return ToPath(ToText(path) + Text(ending)); }

bool MakeOwnFolder(const Path& file) {
  const Path folder = file.parent_path();
  return folder.empty() || IsFolder(folder) || (IsFolder(folder.parent_path()) && MakeFolder(folder));
}

bool WriteToDisk(const Path& path, ByteView content) {
  std::optional<File> file = File::Open(path, OpenMode::kCreate);
  return file && file->Write(content) && file->Sync();
}

}  // namespace

Path AvoidFilePair::NewGroups() const { return WithEnding(groups_, u".new"); }
Path AvoidFilePair::NewRoads() const { return WithEnding(roads_, u".new"); }
Path AvoidFilePair::StandingRoads() const { return WithEnding(roads_, u".saved"); }

void AvoidFilePair::Recover() const {
  // The group file moves first because the marker must go last: cut short between the two renames,
  // the next call still finds `.saved` and finishes.
  if (IsFile(StandingRoads())) {
    if (IsFile(NewGroups())) RenameFile(NewGroups(), groups_, IfExists::kReplace);
    RenameFile(StandingRoads(), roads_, IfExists::kReplace);
  }
  if (IsFile(NewGroups())) RemoveFile(NewGroups());
  if (IsFile(NewRoads())) RemoveFile(NewRoads());
}

bool AvoidFilePair::Save(ByteView groups, ByteView roads) const {
  // An earlier save that stands is finished first, since its group file may still bear the `.new`
  // name that is about to be written over.
  Recover();
  if (!MakeOwnFolder(groups_) || !MakeOwnFolder(roads_)) return false;
  if (!WriteToDisk(NewGroups(), groups) || !WriteToDisk(NewRoads(), roads) ||
      !RenameFile(NewRoads(), StandingRoads(), IfExists::kReplace)) {
    Recover();
    return false;
  }
  return RenameFile(NewGroups(), groups_, IfExists::kReplace) &&
         RenameFile(StandingRoads(), roads_, IfExists::kReplace);
}

}  // namespace wendomarix
