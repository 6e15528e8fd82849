/*
 * Builds vCards as text and writes them one to a file. The names and contact lines come first,
 * then a photo of random base64 characters fills the card up to the size asked for. Equal
 * arguments give equal cards, because the random numbers start from the seed.
 */
#include "support/sample_cards.h"

#include <fmt/core.h>

#include <random>

#include "platform/os/file.h"
#include "platform/os/file_system.h"

namespace wendomarix {
namespace {

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kPhotoHead = "PHOTO;ENCODING=b;TYPE=JPEG:";
constexpr std::string_view kEnd = "END:VCARD\r\n";
constexpr std::size_t kLongestLine = 75;
constexpr std::string_view kFold = "\r\n ";
constexpr int kLetters = 26;
constexpr std::size_t kWordLetters = 7;

/// Appends the property in lines of 75 bytes, each after the first beginning with a blank. ASCII only.
void AppendFolded(std::string& card, std::string_view line) {
  card.reserve(card.size() + line.size() + line.size() / (kLongestLine - 1) * kFold.size() + kFold.size());
  // The blank of a continued line counts towards its 75 bytes, which leaves 74 for the text. A
  // property of 200 bytes is split into 75, 74 and 51; one of exactly 75 is not folded.
  for (std::size_t room = kLongestLine; line.size() > room; room = kLongestLine - 1) {
    card.append(line.substr(0, room)).append(kFold);
    line.remove_prefix(room);
  }
  card.append(line).append("\r\n");
}

// The property's head counts towards `characters`, and it is written whole even when fewer are
// asked for.
std::string Photo(std::size_t characters, unsigned seed) {
  std::minstd_rand random(seed);
  std::string photo(kPhotoHead);
  while (photo.size() < characters) photo += kBase64[random() % kBase64.size()];
  return photo;
}

}  // namespace

std::string CardWithPhoto(std::string_view last_name, std::string_view first_name, std::size_t card_bytes,
                          unsigned seed) {
  std::string card = "BEGIN:VCARD\r\nVERSION:3.0\r\n";
  AppendFolded(card, fmt::format("N:{};{};;;", last_name, first_name));
  AppendFolded(card, fmt::format("FN:{} {}", first_name, last_name));
  // Seed 7 gives a telephone number ending in 007 and house number 7. Seeds that differ by 1000
  // share both.
  card += fmt::format(
      "TEL;TYPE=cell:+44 7700 900{0:03}\r\nEMAIL;TYPE=internet:{1}@example.com\r\n"
      "ADR;TYPE=home:;;{0} High Street;Brook;;1000;UK\r\n",
      seed % 1000, first_name);
  // Each line of the photo takes a line break and a blank beside its 74 characters.
  const std::size_t room = card_bytes - std::min(card_bytes, card.size() + kEnd.size());
  // A room of 770 bytes gives 740 characters in ten lines; nine folds and the last line break add
  // 29 bytes, 769 in all. When the other lines leave too little room, the card has no photo and
  // may miss the size asked for.
  if (room > kLongestLine) AppendFolded(card, Photo(room * (kLongestLine - 1) / (kLongestLine + 2), seed));
  return card.append(kEnd);
}

std::string LongName(std::size_t letters) {
  std::string name = "Aa";
  while (name.size() < letters) {
    // Blanks fall at indexes 7, 15 and so on, but never at the end: ten letters give "Aacdefg ij",
    // eight give "Aacdefgh". The length includes the blanks.
    const bool blank = name.size() % (kWordLetters + 1) == kWordLetters && name.size() + 1 < letters;
    name += blank ? ' ' : static_cast<char>('a' + name.size() % kLetters);
  }
  name.resize(letters);
  return name;
}

void WriteSampleCards(const Path& folder, int count, std::size_t card_bytes, std::size_t long_name_letters) {
  MakeFolder(folder);
  for (int index = 0; index < count; ++index) {
    const std::string card = CardWithPhoto(fmt::format("Surname{:04}", index), "Sam", card_bytes, index);
    WriteWholeFile(folder / fmt::format("card{:04}.vcf", index), ByteView(card));
  }
  // The seed `count` follows the last index used above, so this card gets a photo sequence of its
  // own.
  const std::string card = CardWithPhoto(LongName(long_name_letters), "Al", card_bytes, count);
  WriteWholeFile(folder / "long_name.vcf", ByteView(card));
}

}  // namespace wendomarix
