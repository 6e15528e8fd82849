/*
 * Loads a road graph file, mapped or read whole, and keeps its bytes for as long as the network is
 * in use. The network that `Read` gives only views those bytes, so the members that own them are
 * filled first and emptied last. Loading ends with the backbone of the same folder, and the
 * blocking methods pass each change on to it, so that both levels avoid the same roads.
 */
#include "route/graph/road_graph.h"

#include "platform/os/file_system.h"
#include "route/graph/backbone.h"
#include "route/graph/corridor_subgraph.h"

namespace wendomarix {
namespace {

/// A larger file is not searched whole even where the backbone is of no help.
constexpr std::int64_t kMaxSmallGraphSize = 0xFFFFFF;

}  // namespace

CRoadGraph::CRoadGraph() = default;
CRoadGraph::~CRoadGraph() = default;

bool CRoadGraph::LoadGraph(const Path& path, Loading loading) {
  UnloadGraph();
  const std::optional<ByteView> file = OpenFile(path, loading);
  if (!file) {
    ShowError(IsFile(path) ? u"MapView creation error..." : u"Graph file not found...", u"LoadGraph error:");
    return false;
  }
  std::optional<RoadNetwork> network = Read(*file);
  if (!network) {
    // `OpenFile` has already stored the mapping or the buffer in a member, so a damaged file has
    // to be let go here.
    UnloadGraph();
    ShowError(u"Graph file is damaged...", u"LoadGraph error:");
    return false;
  }
  Attach(std::move(*network));
  LoadBackboneFiles(path, *file);
  return true;
}

void CRoadGraph::UnloadGraph() {
  corridor_.reset();
  backbone_.reset();
  usable_area_.reset();
  Attach(RoadNetwork());
  mapped_file_ = MappedFile();
  file_bytes_ = Bytes();
}

void CRoadGraph::BlockLine(int line) {
  CRoadGraphBase::BlockLine(line);
  if (backbone_) backbone_->BlockLine(line);
}

void CRoadGraph::UnblockLine(int line) {
  CRoadGraphBase::UnblockLine(line);
  if (backbone_) backbone_->UnblockLine(line);
}

void CRoadGraph::ClearBlockedLines() {
  CRoadGraphBase::ClearBlockedLines();
  if (backbone_) backbone_->ClearBlockedLines();
}

std::optional<ByteView> CRoadGraph::OpenFile(const Path& path, Loading loading) {
  if (loading == Loading::kReadWhole) {
    std::optional<Bytes> bytes = ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    file_bytes_ = std::move(*bytes);
    return file_bytes_;
  }
  std::optional<MappedFile> mapping = MappedFile::Open(path);
  if (!mapping) return std::nullopt;
  mapped_file_ = std::move(*mapping);
  return mapped_file_.View();
}

void CRoadGraph::LoadBackboneFiles(const Path& path, ByteView file) {
  // The backbone's own graph, known by its file name in any letter case, is loaded without a
  // further backbone.
  const bool is_backbone = EqualsNoCase(ToText(path.filename()), FromUtf8(backbone_format::kGraphFileName));
  if (is_backbone) return;
  backbone_ = Backbone::Load(path.parent_path(), *this);
  // `ReadHeader` clears this flag, so the file cannot set it: the size decides, from 16,777,216
  // bytes on.
  if (backbone_ && file.Size() > kMaxSmallGraphSize) SetFlags(Flags() | graph_format::kBigGraphFlag);
}

}  // namespace wendomarix
