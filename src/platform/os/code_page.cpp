/*
 * Converts between single-byte Windows code pages and UTF-16 with one 256-entry table for each
 * page, which ICU fills on first use. Decoding looks each byte up; encoding searches the same
 * table backwards. Text that does not fit as a whole is encoded again character by character, with
 * transliteration for what the page lacks.
 */
#include "platform/os/code_page.h"

#include <unicode/translit.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>

namespace wendomarix {
namespace {

constexpr std::array kCodePages = {1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 874};
constexpr int kAsciiCount = 128;

/// The character of each byte.
using Table = std::array<char16_t, 256>;

Table MakeTable(int code_page) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUConverterPointer converter(ucnv_open(("windows-" + std::to_string(code_page)).c_str(), &status));
  // Without the stop callback ICU would turn an undefined byte into a replacement character and
  // report success.
  ucnv_setToUCallBack(converter.getAlias(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  Table table;
  for (std::size_t value = 0; value < table.size(); ++value) {
    table[value] = static_cast<char16_t>(value);
    if (value < kAsciiCount) continue;
    const char byte = static_cast<char>(value);
    std::array<char16_t, 2> units{};
    // Each byte starts from a copy of the opening status, so one undefined byte does not spoil
    // those after it, and a converter that failed to open leaves every byte at its own value.
    UErrorCode outcome = status;
    if (ucnv_toUChars(converter.getAlias(), units.data(), units.size(), &byte, 1, &outcome) == 1 && U_SUCCESS(outcome))
      table[value] = units[0];
  }
  return table;
}

const Table& TableOf(int code_page) {
  static std::array<Table, kCodePages.size()> tables;
  static std::array<std::once_flag, kCodePages.size()> made;
  if (!IsSupportedCodePage(code_page)) code_page = kDefaultCodePage;
  const auto index = std::ranges::find(kCodePages, code_page) - kCodePages.begin();
  // One flag for each page: concurrent first callers wait for the table, and other pages are not
  // held up.
  std::call_once(made[index], [&] { tables[index] = MakeTable(code_page); });
  return tables[index];
}

/// False, with nothing appended, when the table lacks one of the characters.
bool TryAppend(const icu::UnicodeString& text, const Table& table, std::string& bytes) {
  std::string encoded;
  for (int i = 0; i < text.length(); ++i) {
    const auto found = text[i] < kAsciiCount ? table.begin() + text[i] : std::ranges::find(table, text[i]);
    if (found == table.end()) return false;
    encoded += static_cast<char>(found - table.begin());
  }
  bytes += encoded;
  return true;
}

icu::UnicodeString Transliterate(icu::UnicodeString text) {
  static std::mutex mutex;
  static const auto transliterator = [] {
    UErrorCode status = U_ZERO_ERROR;
    return std::unique_ptr<icu::Transliterator>(
        icu::Transliterator::createInstance("Any-Latin; Latin-ASCII; [:Mark:] Remove", UTRANS_FORWARD, status));
  }();
  const std::scoped_lock lock(mutex);
  if (transliterator) transliterator->transliterate(text);
  return text;
}

}  // namespace

bool IsSupportedCodePage(int code_page) { return std::ranges::count(kCodePages, code_page) != 0; }

Text DecodeCodePage(std::string_view bytes, int code_page) {
  const Table& table = TableOf(code_page);
  Text text(bytes.size(), u'\0');
  std::ranges::transform(bytes, text.begin(), [&](char byte) { return table[static_cast<unsigned char>(byte)]; });
  return text;
}

std::string EncodeCodePage(TextView text, int code_page) {
  const Table& table = TableOf(code_page);
  // Borrows the caller's units without copying them; false says that no terminator need follow.
  const icu::UnicodeString source(false, text.data(), static_cast<std::int32_t>(text.size()));
  std::string bytes;
  if (TryAppend(source, table, bytes)) return bytes;
  // Steps by code point, so a surrogate pair that cannot be encoded gives one question mark, not
  // two. An empty transliteration counts as encoded and adds nothing.
  for (int i = 0; i < source.length(); i = source.moveIndex32(i, 1)) {
    const icu::UnicodeString character(source.char32At(i));
    if (!TryAppend(character, table, bytes) && !TryAppend(Transliterate(character), table, bytes)) bytes += '?';
  }
  return bytes;
}

}  // namespace wendomarix
