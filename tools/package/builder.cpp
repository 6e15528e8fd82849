/*
 * Builds the folders of a package from its source assets. BuildPackage lays out the paths and runs
 * BuildInterface, then BuildVoice. The interface is made anew each time in emptied folders, while
 * the voice folder keeps its files, and a record of the words last spoken decides which sounds
 * must be spoken again.
 */
#include "package/builder.h"

#include <fmt/core.h>

#include <stdexcept>

#include "foundation/interface/package_format.h"
#include "foundation/settings/install_layout.h"
#include "package/output.h"
#include "package/skin.h"
#include "package/source_file.h"
#include "package/speech.h"
#include "platform/os/file_system.h"

namespace wendomarix::package {
namespace {

using namespace package_format;
using Definitions = std::map<std::string, std::string>;

std::vector<std::string> LinesOf(const Path& source) {
  std::vector<std::string> texts;
  for (const SourceLine& line : ReadSourceFile(source)) texts.push_back(line.text);
  return texts;
}

/// Quotes around a text keep its outer blanks. A bare line feed does not end a line of the file, so it can break one
/// on the screen.
std::string DecodeText(std::string_view source) {
  // A lone quote both starts and ends the text, so the length test keeps it as it is.
  if (source.size() >= 2 && source.starts_with('"') && source.ends_with('"')) {
    source = source.substr(1, source.size() - 2);
  }
  return ToUtf8(ReplaceAll(FromUtf8(source), u"\\n", u"\n"));
}

void BuildTexts(const Path& sources, const Path& language_folder) {
  std::vector<std::string> lines;
  for (const auto& [key, text] : ParseDefinitions(ReadSourceFolder(sources))) {
    if (!IsInterfaceKey(key)) throw std::runtime_error(fmt::format("{}: {} is no valid key", sources.string(), key));
    lines.push_back(fmt::format("{}=\"{}\"", key, DecodeText(text)));
  }
  SaveInfFile(language_folder / kTextsFile, kTextsSection, lines);
}

// Deletes whatever the folder holds, so that no file of an earlier build stays behind. Pass it
// output folders only.
void CreateEmptyFolder(const Path& folder) {
  remove_all(folder);
  CreateFolder(folder);
}

// Appends the extension to the name as it stands, so a dot within the name does not cut it short.
Path SoundFile(const Path& language_folder, const std::string& name) {
  return (language_folder / name) += kSoundExtension;
}

}  // namespace

void BuildInterface(const Path& sources, const Path& language_folder, const Path& favorites_folder) {
  const Skin skin = DrawSkin(ReadSourceFolder(sources / "pieces"));
  const Atlas atlas = PackAtlas(skin.pieces);
  std::vector<std::string> elements = LinesOf(sources / "settings.txt");
  elements.insert(elements.end(), atlas.piece_lines.begin(), atlas.piece_lines.end());

  // Drawing, packing and reading the settings come before this, so an error in them leaves the
  // files of the last build in place.
  CreateEmptyFolder(language_folder);
  BuildTexts(sources / "texts", language_folder);
  SaveInfFile(language_folder / kElementsFile, kElementsSection, elements);
  SavePicture(language_folder / kSkinBitmapFiles[kAtlas], atlas.picture);
  for (const auto& [name, bitmap] : skin.bitmaps) SavePicture(language_folder / name, bitmap.picture);

  CreateEmptyFolder(favorites_folder);
  for (const auto& [name, icon] : skin.favorite_icons) SavePicture(favorites_folder / (name + ".BMP"), icon.picture);
}

void BuildVoice(const Path& sources, const Path& language_folder, const Path& record_file) {
  CreateFolder(language_folder);
  SaveInfFile(language_folder / kVoiceFile, kVoiceSection, LinesOf(sources / "phrases.txt"));

  const Definitions sounds = ParseDefinitions(ReadSourceFile(sources / "sounds.txt"));
  // Must be read before the record is removed below. Without a record nothing counts as spoken,
  // and every sound is made anew.
  const Definitions spoken = IsFile(record_file) ? ParseDefinitions(ReadSourceFile(record_file)) : Definitions();
  // While sounds change, a record left from before would be untrue.
  RemoveFile(record_file);
  for (const auto& [name, words] : spoken) {
    // Removing the file is what marks a sound as changed, as the next loop does not compare words.
    // If the record has "left" for a name and the sources now say "right", the file goes here, and
    // its absence makes the next loop speak it again. Sounds dropped from the sources lose their
    // files too.
    if (!sounds.contains(name) || sounds.at(name) != words) RemoveFile(SoundFile(language_folder, name));
  }
  std::string record;
  for (const auto& [name, words] : sounds) {
    const Path file = SoundFile(language_folder, name);
    if (!spoken.contains(name) || !IsFile(file)) SaveBytes(file, Speak(words));
    record += fmt::format("{} = {}\n", name, words);
  }
  // Written after the last sound, so a run that fails midway leaves no record, and the next run
  // speaks everything again.
  SaveBytes(record_file, ByteView(record));
}

void BuildPackage(const Path& assets, const Path& output) {
  const Path common = output / kCommonFolderName;
  const Path interface = common / kInterfaceFolderName;
  BuildInterface(assets / "interface", interface / kVisualRootName / kDefaultLanguageName,
                 common / kFavoritesFolderName);
  // The record lies beside the common folder, outside the folders that BuildInterface empties.
  BuildVoice(assets / "voice", interface / kVoiceRootName / kDefaultLanguageName, output / "spoken.txt");
  for (const std::string_view name : {kMprFolderName, kForLinksFolderName, kContactsFolderName}) {
    CreateFolder(common / name);
  }
}

}  // namespace wendomarix::package
