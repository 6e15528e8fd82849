/*
 * Reads package files, cuts a section into lines and lines into fields, and ends the program when
 * a package is unusable. A loader gets the bytes, passes them to ReadInfSection, and treats an
 * empty result from either step as its own error. Lines are returned as owned text, but
 * SplitFields returns views into the text it was given.
 */
#include "foundation/interface/inf_file.h"

#include "foundation/fatal_error.h"
#include "foundation/interface/package.h"
#include "foundation/interface/package_format.h"
#include "foundation/map_code_page.h"
#include "platform/gui/message_box.h"
#include "platform/os/file.h"

namespace wendomarix {

std::optional<Bytes> ReadPackageFile(const LanguageFolders& folders, std::string_view name) {
  if (std::optional<Bytes> file = ReadWholeFile(folders.chosen / name)) return file;
  return ReadWholeFile(folders.fallback / name);
}

std::optional<std::vector<Text>> ReadInfSection(ByteView file, std::string_view header) {
  using package_format::kLineEnd;
  std::string_view body = file.CString(0);
  const std::size_t start = body.find(header);
  if (start == std::string_view::npos) return std::nullopt;
  // The section headers themselves begin with the section mark, so the header must be removed
  // before the next mark is sought. Otherwise the body would come out empty.
  body.remove_prefix(start + header.size());
  body = body.substr(0, body.find(package_format::kSectionMark));

  std::vector<Text> lines;
  for (std::size_t begin = 0; begin < body.size();) {
    // On a last line without a line end, the huge count is cut down to what remains. For "AB", CR
    // LF, "C" the starts are 0 and 4, and the next one, 7, lies past the end and stops the loop.
    const std::string_view bytes = body.substr(begin, body.find(kLineEnd, begin) - begin);
    const Text line(Trim(DecodeMapText(bytes)));
    if (line.size() >= 2 && !line.starts_with(u"//")) lines.push_back(line);
    begin += bytes.size() + kLineEnd.size();
  }
  return lines;
}

std::vector<TextView> SplitFields(TextView text, char16_t separator, std::size_t most) {
  std::vector<TextView> fields;
  // One field is kept back for the remainder: "a,b,c,d" with `most` 3 gives "a", "b" and "c,d". At
  // least one field is returned, even for empty text.
  while (fields.size() + 1 < most) {
    const std::size_t end = text.find(separator);
    if (end == TextView::npos) break;
    fields.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  fields.push_back(text);
  return fields;
}

void FailVisualPackage(TextView text, TextView caption) {
  ShowLastMessageBox(text, caption);
  // The store is emptied after the message is shown. The caption is still used afterwards, so it
  // must not point into the store.
  FreeInterfaceData();
  FatalError(FatalCode::kBadInterfacePackage, u"Bad file data...", caption);
}

void FailVoicePackage(TextView text, TextView caption) { FatalErrorExit(caption, text); }

std::optional<Bytes> ReadVisualFile(const LanguageFolders& folders, std::string_view name) {
  return WithMemoryFor([&] { return ReadPackageFile(folders, name); }, FailVisualPackage,
                       u"Load Inf-file memory allocation problem!", u"LoadInterfaceData Error:");
}

}  // namespace wendomarix
