/*
 * Finds complete, checksummed frames in a receiver's byte stream, one byte at a time. Each
 * protocol has its own state machine, which remembers between calls what part of a frame it
 * expects and falls back to hunting for the start when a byte does not fit. A finished frame goes
 * into the caller's `ReceiverFrames`, replacing the former one of its kind, and `Feed` returns
 * true just for the byte that completed it. Satellite lists are the exception: they are gathered
 * over several sentences first.
 */
#include "guidance/gps/frame_parser.h"

#include <numeric>
#include <utility>

#include "guidance/gps/nmea_fields.h"
#include "guidance/gps/sirf_format.h"

namespace wendomarix {
namespace {

class SirfParser final : public FrameParser {
 public:
  bool Feed(std::uint8_t byte, ReceiverFrames& frames) override {
    using namespace sirf_format;
    // The state goes back to the start before the byte is looked at, so a branch that sets nothing
    // drops the frame.
    switch (std::exchange(expected_, Part::kStart1)) {
      case Part::kStart1:
        ExpectIf(byte == kStart1, Part::kStart2);
        break;
      case Part::kStart2:
        ExpectIf(byte == kStart2, Part::kLengthHigh);
        break;
      case Part::kLengthHigh:
        // The length comes high byte first, and its top bit is ignored: 01 and then 2C make 256 +
        // 44 = 300.
        length_ = byte << 8 & kFifteenBits;
        expected_ = Part::kLengthLow;
        break;
      case Part::kLengthLow:
        length_ += byte;
        body_.clear();
        // Without this limit one damaged length would swallow the good frames that follow.
        ExpectIf(length_ <= kLongestPayload, Part::kBody);
        break;
      case Part::kBody:
        body_.push_back(byte);
        // The checksum is collected with the payload: for a length of 41 this state lasts until 43
        // bytes are in.
        expected_ = std::ssize(body_) < length_ + kChecksumSize ? Part::kBody : Part::kEnd1;
        break;
      case Part::kEnd1:
        ExpectIf(byte == kEnd1 && ChecksumMatches(), Part::kEnd2);
        break;
      case Part::kEnd2:
        return byte == kEnd2 && HandOver(frames);
    }
    return false;
  }

 private:
  enum class Part { kStart1, kStart2, kLengthHigh, kLengthLow, kBody, kEnd1, kEnd2 };
  static constexpr int kChecksumSize = 2;

  void ExpectIf(bool good, Part next) { expected_ = good ? next : Part::kStart1; }

  // Compares the low 15 bits of the payload's byte sum with the two bytes sent behind it. It needs
  // the whole body, so it runs at the first end byte.
  bool ChecksumMatches() const {
    const int sum = std::accumulate(body_.begin(), body_.begin() + length_, 0);
    const int sent = body_[length_] << 8 | body_[length_ + 1];
    return ((sum ^ sent) & sirf_format::kFifteenBits) == 0;
  }

  // The payload's first byte tells the kind of message. Kinds other than these two are dropped,
  // though intact. The stored frame still has its checksum at the end.
  bool HandOver(ReceiverFrames& frames) const {
    const bool is_navigation = body_[0] == sirf_format::navigation::kId;
    if (!is_navigation && body_[0] != sirf_format::tracker::kId) return false;
    (is_navigation ? frames.sirf_navigation : frames.sirf_tracker) = body_;
    return true;
  }

  Part expected_ = Part::kStart1;
  int length_ = 0;
  Bytes body_;  ///< The payload and its checksum.
};

// Collects a sentence from behind "$G" to the carriage return and checks it at the line feed.
// Texts are matched without that G, so "$GPRMC" is seen as "PRMC".
class NmeaParser final : public FrameParser {
 public:
  bool Feed(std::uint8_t byte, ReceiverFrames& frames) override {
    switch (std::exchange(expected_, Part::kDollar)) {
      case Part::kDollar:
        if (byte == '$') expected_ = Part::kTalker;
        break;
      case Part::kTalker:
        if (byte == 'G') expected_ = Part::kText;
        text_.clear();
        break;
      case Part::kText:
        // A text that reaches the limit without a carriage return sets no next state, and so is
        // given up.
        if (byte == '\r') {
          expected_ = Part::kLineFeed;
        } else if (text_.size() < kLongestSentence) {
          text_ += static_cast<char>(byte);
          expected_ = Part::kText;
        }
        break;
      case Part::kLineFeed:
        return byte == '\n' && text_.size() >= kShortestSentence && CheckNmeaChecksum(text_) && HandOver(frames);
    }
    return false;
  }

 private:
  enum class Part { kDollar, kTalker, kText, kLineFeed };
  // "PRMC,*" and two checksum digits: a header without any contents.
  static constexpr std::size_t kShortestSentence = 8;
  static constexpr std::size_t kLongestSentence = 1032;

  bool HandOver(ReceiverFrames& frames) {
    // Cuts off the checksum. Of "PRMC,123519,A*hh", what is stored in the end is "123519,A".
    const std::string_view sentence = std::string_view(text_).substr(0, text_.rfind('*'));
    if (sentence.starts_with("PRMC")) {
      frames.rmc_fields = sentence.substr(std::string_view("PRMC,").size());
      return true;
    }
    if (sentence.starts_with("PGGA")) return ReadAltitude(SplitNmeaFields(sentence), frames);
    return sentence.starts_with("PGSV") && ReadSatellites(SplitNmeaFields(sentence), frames);
  }

  static bool ReadAltitude(const std::vector<std::string_view>& fields, ReceiverFrames& frames) {
    // Counted with the header as field 0.
    constexpr std::size_t kAltitudeField = 9;
    if (fields.size() <= kAltitudeField) return false;
    frames.gga_altitude_m = static_cast<float>(NmeaNumber(fields[kAltitudeField]));
    return true;
  }

  /// The satellites come in a group of sentences, and are handed over with the last.
  bool ReadSatellites(const std::vector<std::string_view>& fields, ReceiverFrames& frames) {
    constexpr int kLargestGroup = 9;
    constexpr std::size_t kFirstSatelliteField = 4;
    constexpr std::size_t kFieldsPerSatellite = 4;  // Number, elevation, azimuth, signal.
    if (fields.size() < 3) return false;
    const int group_size = NmeaInteger(fields[1]);
    const int place_in_group = NmeaInteger(fields[2]);
    if (group_size < 1 || group_size > kLargestGroup) return false;
    // The first sentence of a group clears whatever an unfinished group left behind.
    if (place_in_group <= 1) {
      satellites_ = {};
      filled_ = 0;
    }
    // `filled_` moves on only past a satellite with a signal; one without is overwritten by the
    // next. It carries over from sentence to sentence, and the channel limit holds for the whole
    // group.
    for (std::size_t i = kFirstSatelliteField; i < fields.size() && filled_ < kGpsChannels; i += kFieldsPerSatellite) {
      SatelliteInView& satellite = satellites_[filled_];
      satellite.number = NmeaInteger(fields[i]);
      // A satellite needs all four of its fields. With 20 fields the last starts at 16 and has its
      // signal in 19; with 19 fields its signal is missing, and the loop ends.
      if (i + kFieldsPerSatellite > fields.size()) break;
      satellite.signal_level = NmeaInteger(fields[i + kFieldsPerSatellite - 1]);
      if (satellite.signal_level != 0) ++filled_;
    }
    // In a group of three, sentences 1 and 2 only gather, and `frames` keeps the former list until
    // sentence 3.
    if (place_in_group != group_size) return false;
    filled_ = 0;
    frames.gsv_satellites = satellites_;
    return true;
  }

  Part expected_ = Part::kDollar;
  std::string text_;  ///< From behind "$G".
  std::array<SatelliteInView, kGpsChannels> satellites_{};
  int filled_ = 0;
};

}  // namespace

// Each call gives a fresh parser with no half-read frame, owned by the caller.
std::unique_ptr<FrameParser> FrameParser::For(GpsProtocol protocol) {
  if (protocol == GpsProtocol::kSirf) return std::make_unique<SirfParser>();
  if (protocol == GpsProtocol::kNmea) return std::make_unique<NmeaParser>();
  return nullptr;
}

}  // namespace wendomarix
