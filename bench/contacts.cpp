/*
 * Times the reading of a folder of vCards, and writes folders of sample cards. The measured span
 * holds the load, the display names and their sorting, while opening the store comes before it and
 * printing after.
 */
#include <fmt/core.h>

#include <algorithm>

#include "bench/commands.h"
#include "bench/timing.h"
#include "places/contacts/contact_texts.h"
#include "platform/os/contacts/contact_store.h"
#include "support/sample_cards.h"

namespace wendomarix::bench {
namespace {

constexpr std::size_t kCardBytes = 150'000;
constexpr std::size_t kLongNameLetters = 200'000;

}  // namespace

void Contacts(Arguments& arguments) {
  const Path folder = arguments.TakeWord();
  arguments.Finish();
  std::optional<ContactStore> store = ContactStore::Open(folder);
  if (!store) throw std::runtime_error("cannot open " + folder.string());

  // What the contacts screen does before it shows its list.
  const Stopwatch read;
  if (!store->Load()) throw std::runtime_error("cannot list " + folder.string());
  std::vector<Text> names;
  for (const Contact& contact : store->Contacts()) names.push_back(DisplayName(contact.name));
  // Stable, so names that compare as equal stay in the order in which the store gave them.
  std::ranges::stable_sort(names, LessNoCase);
  const double read_ms = read.ElapsedMs();
  fmt::print("contacts,ms\n{},{:.1f}\n", names.size(), read_ms);
}

void Cards(Arguments& arguments) {
  const int count = static_cast<int>(arguments.TakeNumber());
  const Path folder = arguments.TakeWord();
  arguments.Finish();
  // The cast has already cut off the fraction, so -0.5 has become 0 and passes, as 2.9 has become
  // 2.
  if (count < 0) throw UsageError("the count cannot be negative");
  WriteSampleCards(folder, count, kCardBytes, kLongNameLetters);
}

}  // namespace wendomarix::bench
