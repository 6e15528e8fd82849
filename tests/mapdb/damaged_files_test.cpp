/*
 * Overwrites random bytes in one of the three hand-made files, reopens the map and puts the same
 * questions to it. The sound copies are put back at the start of each round, so damage does not
 * pile up. The questions are worked out before the first round, while the map still has sound
 * files behind it.
 */
#include <random>

#include "hand_map.h"
#include "support/map_queries.h"

namespace wendomarix {
namespace {

/// Links of the town each, and of the rest of the map a sample.
std::vector<int> LinksAsked(int link_count) {
  std::vector<int> links;
  for (int link = 0; link < link_count; link += link < kTownLinkCount ? 1 : 17) links.push_back(link);
  return links;
}

using DamagedFiles = HandMapTest;

// It passes by coming to an end, and means most under the sanitizers.
TEST_F(DamagedFiles, GiveAnErrorOrAHarmlessAnswer) {
  constexpr int kRounds = 600;
  constexpr std::size_t kHeaderSpan = 1600;
  const HandMap sound = files_;
  std::mt19937 random(7);
  const auto place = [&](DotPoint point) { return map_.DotToDeg(point).point; };
  const MapQuestions questions = {.places = {place(InTown(100, 10)), place({10, 10}), place({3000, 3000})},
                                  .radii_m = {1000},
                                  .links = LinksAsked(std::ssize(sound.links)),
                                  .first_street = kMainStreet,
                                  .last_street = kNamelessStreet,
                                  .address = {u"Springfield", u"01101", u"12 Main St"}};
  int opened = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    files_.map = sound.map, files_.tab = sound.tab, files_.poi = sound.poi;
    // The file changes with round % 3 and the span with round % 2, so six rounds cover every
    // pairing; round 4 damages the first bytes of the tab file.
    Bytes& file = *std::array{&files_.map, &files_.tab, &files_.poi}[round % 3];
    const std::size_t span = round % 2 ? file.size() : std::min(file.size(), kHeaderSpan);
    for (std::size_t i = 0, count = 1 + random() % (span / 100); i < count; ++i) {
      file[random() % span] = random() % 4 ? random() : 0xFF;
    }
    if (!Reopen() || !map_.GetPictures()) continue;
    ++opened;
    AskTheMap(map_, poi_path_, questions);
  }
  EXPECT_GT(opened, kRounds / 4);
  // Damage leaves messages behind, and TearDown fails on any that are not taken.
  messages_.Take();
}

}  // namespace
}  // namespace wendomarix
