/*
 * Loads the interface texts into the shared store, one record for each line of the texts section,
 * and sorts them by key for the lookups. A missing default folder, file or section ends the
 * program through FailVisualPackage, so the code after each check can rely on the value being
 * there.
 */
#include <algorithm>

#include "foundation/interface/inf_file.h"
#include "foundation/interface/interface_data.h"
#include "foundation/interface/package.h"

namespace wendomarix {
namespace {

constexpr TextView kCaption = u"LoadInterfaceStrings Error:";

/// KEY="text". The characters that stand where the quotes belong are dropped, whatever they are.
StdMsgParms ParseTextLine(TextView line) {
  // The first equals sign divides the line, so the text may contain more of them: A="x=1" gives
  // the key A and the text x=1. A line without one gets an empty key. The key is stored as
  // written, and since the lookups search in upper case, the file must have it so.
  const std::size_t equals = line.find(u'=');
  const bool has_key = equals != TextView::npos;
  const TextView quoted = has_key ? line.substr(equals + 1) : line;
  return {.key = Text(line.substr(0, has_key ? equals : 0)),
          .text = quoted.size() > 2 ? Text(quoted.substr(1, quoted.size() - 2)) : Text()};
}

}  // namespace

void LoadInterfaceStrings() {
  const CIniSettings settings;
  const LanguageFolders folders = GetVisualFolders();
  if (!folders.has_default) FailVisualPackage(u"Visual default folder was not found!", kCaption);
  const std::optional<Bytes> file = ReadVisualFile(folders, package_format::kTextsFile);
  if (!file) FailVisualPackage(u"WendomarixMsg.Inf file was not found!", kCaption);
  const std::optional<std::vector<Text>> lines = ReadInfSection(*file, package_format::kTextsSection);
  if (!lines) FailVisualPackage(u"Standard Message Data Block not found!", kCaption);

  std::vector<StdMsgParms>& texts = TheInterfaceData().texts;
  // Reserving room for one record per line means that filling an emptied table does not move it
  // again.
  WithMemoryFor([&] { texts.reserve(lines->size()); }, FailVisualPackage,
                u"Standard Messages memory allocation problem!", kCaption);
  for (const Text& line : *lines) texts.push_back(ParseTextLine(line));
  std::ranges::stable_sort(texts, {}, &StdMsgParms::key);
}

}  // namespace wendomarix
