// A recorded track, played from its start, after a jump, and round past its end.

#include "fuzz_input.h"
#include "guidance/gps/track_recorder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace wendomarix;
  constexpr int kPlays = 8;
  const Path path = WriteFuzzFile("track.gps", ByteView(data, size));
  TrackRecorder player;
  if (!player.Start(RecorderMode::kPlaying, path, u"track")) return 0;
  for (int i = 0; i < kPlays; ++i) player.PlayNext();
  player.Seek(1, 3);
  for (int i = 0; i < kPlays; ++i) player.PlayNext();
  player.Position();
  return 0;
}
