// Small tunes and effects made from sine tones and shaped noise. Music loops wrap every note's tail
// back to the start, so the loop point has no click.
#include "content/tool/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace content {
namespace {

constexpr double kPi = 3.14159265358979323846;
// A clip holds one byte per sample, so the rate is also its size in bytes per second. Tones above
// half the rate fold back to a lower pitch: that limit is 4000 Hz for music and 5512.5 Hz for
// effects.
constexpr int kMusicRate = 8000;
constexpr int kEffectRate = 11025;

// Note 69 is 440 Hz and every 12 notes double the frequency, so 81 gives 880 Hz and 57 gives 220
// Hz.
double MidiHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// A deterministic noise source, so builds stay byte-identical.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  double Next() {
    // Unsigned arithmetic wraps at 2^32, which is part of the generator: the same seed repeats the
    // same sequence on every platform.
    state_ = state_ * 1664525u + 1013904223u;
    // Drops the low 8 bits, which repeat soonest in this kind of generator. The remaining 24 bits
    // divided by 2^23 give 0 up to just under 2, and the subtraction moves that to -1 up to just
    // under 1.
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
  }

 private:
  std::uint32_t state_;
};

enum class Timbre { kBell, kPluck, kSoft, kPad };

// A mixing buffer: every note, sweep and burst adds to what is already there, unclipped. Levels
// are settled only in Wav, so the gains passed in matter relative to each other, not as absolute
// loudness.
struct Track {
  int rate;
  std::vector<double> samples;
  bool wrap;  // a loop: tails past the end come back at the start

  // The sample count is truncated: 0.09 seconds at 11025 Hz is 992.25, so 992 samples.
  Track(int sampleRate, double seconds, bool loop)
      : rate(sampleRate), samples(static_cast<std::size_t>(seconds * sampleRate), 0.0), wrap(loop) {}

  void Add(std::size_t at, double value) {
    if (at >= samples.size()) {
      // A one-shot drops whatever runs past its end. A loop folds it back with a modulo, which
      // also copes with tails longer than the whole track but needs at least one sample, so a tune
      // must have at least one chord.
      if (!wrap) return;
      at %= samples.size();
    }
    samples[at] += value;
  }

  // `seconds` is the written length; the note then rings on for a release tail, so it takes up
  // more of the track than the caller wrote. In buttonSound a 0.03 second note with its 0.25
  // second tail outlasts the 0.09 second clip, and Add drops the rest.
  void Note(double start, double seconds, double midi, double gain, Timbre timbre) {
    const double hz = MidiHz(midi);
    const double tail = timbre == Timbre::kPad ? 0.3 : 0.25;
    const auto first = static_cast<std::size_t>(start * rate);
    const auto count = static_cast<std::size_t>((seconds + tail) * rate);
    for (std::size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / rate;
      // The pitch is constant, so the phase can come straight from the time; Sweep has to
      // accumulate its phase instead.
      const double phase = 2 * kPi * hz * t;
      double tone = 0, envelope = 0;
      switch (timbre) {
        case Timbre::kBell:
          tone = std::sin(phase) + 0.35 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
          // The rate sets how long a note rings: half a second in, the bell is at about 0.11 of
          // its start and the faster pluck at about 0.01.
          envelope = std::exp(-t * 4.5);
          break;
        case Timbre::kPluck:
          tone = std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.2 * std::sin(4 * phase);
          envelope = std::exp(-t * 9.0);
          break;
        case Timbre::kSoft:
          tone = std::sin(phase) + 0.15 * std::sin(2 * phase);
          envelope = std::exp(-t * 3.0);
          break;
        case Timbre::kPad:
          // The second sine is 0.4 percent sharp, so the two drift in and out of step: at 440 Hz
          // that is a slow beat of about 1.8 times a second.
          tone = std::sin(phase) + 0.25 * std::sin(phase * 1.004);
          // Rises over a quarter second and then holds. Unlike the other timbres it has no decay,
          // so the release below is the only thing that ends a pad note.
          envelope = std::min(t / 0.25, 1.0);
          break;
      }
      // A short attack, and a release after the written length, so no note starts or ends on a step.
      envelope *= std::min(t / 0.008, 1.0);
      // Falls in a straight line from 1 at the written end to 0 at the end of the tail; a pad,
      // with its 0.3 second tail, is at half after 0.15 seconds. The max keeps rounding from
      // turning the factor negative.
      if (t > seconds) envelope *= std::max(0.0, 1.0 - (t - seconds) / tail);
      Add(first + i, gain * envelope * tone);
    }
  }

  // A tone whose pitch slides from one frequency to another.
  void Sweep(double start, double seconds, double fromHz, double toHz, double gain, double decay) {
    const auto first = static_cast<std::size_t>(start * rate);
    // Unlike Note there is no added tail, so a sweep ends exactly after `seconds`. A length under
    // one sample gives a count of 0 and draws nothing, and the division by `count` is never
    // reached.
    const auto count = static_cast<std::size_t>(seconds * rate);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const double f = static_cast<double>(i) / static_cast<double>(count);
      // Adds one sample's worth of phase at the current frequency. Computing the phase as
      // frequency times elapsed time would make the pitch slide about twice as far as asked.
      phase += 2 * kPi * (fromHz + (toHz - fromHz) * f) / rate;
      const double t = static_cast<double>(i) / rate;
      // A 4 millisecond attack, the decay, and a straight line down towards zero, so the sweep
      // closes softly even with a small `decay`.
      const double envelope = std::min(t / 0.004, 1.0) * std::exp(-t * decay) * (1.0 - f);
      Add(first + i, gain * envelope * std::sin(phase));
    }
  }

  // Noise through a one-pole low-pass: `smooth` near 1 is dull, near 0 is bright.
  void Burst(double start, double seconds, double gain, double decay, double smooth, std::uint32_t seed) {
    // Each burst has its own generator, so its noise depends only on its seed and not on what was
    // drawn before it. Reusing a seed repeats the same noise.
    Noise noise(seed);
    const auto first = static_cast<std::size_t>(start * rate);
    const auto count = static_cast<std::size_t>(seconds * rate);
    double low = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / rate;
      // At 0.93 each step takes only 7 percent from the new noise value, which makes the result
      // both duller and quieter. At 0 the noise passes unchanged; at exactly 1 `low` would stay at
      // zero and the burst would be silent.
      low = smooth * low + (1 - smooth) * noise.Next();
      const double f = static_cast<double>(i) / static_cast<double>(count);
      const double envelope = std::min(t / 0.003, 1.0) * std::exp(-t * decay) * (1.0 - f);
      Add(first + i, gain * envelope * low);
    }
  }

  // Peak at `level`, then 8-bit unsigned mono WAV.
  std::string Wav(double level) const {
    // The tiny floor avoids a division by zero on a silent track, which then comes out as the
    // middle value 128 throughout.
    double peak = 1e-9;
    for (double s : samples) peak = std::max(peak, std::abs(s));
    std::string pcm;
    pcm.reserve(samples.size());
    for (double s : samples) {
      // The tanh curve rounds off loud parts and lifts the loudest sample somewhat above `level`:
      // at 0.7 it reaches about 0.82, which is stored as 232.
      const double v = std::tanh(s / peak * level * 1.2) / std::tanh(1.2);
      // Unsigned 8-bit samples rest at 128. With `level` up to 1 the result stays within 1 to 255;
      // a higher level could pass 255 and wrap round to a low byte, heard as a loud click.
      pcm.push_back(static_cast<char>(static_cast<std::uint8_t>(std::lround(128 + 127 * v))));
    }
    std::string wav = "RIFF";
    // WAV fields are little-endian, so the lowest byte goes first whatever the machine's own
    // order: 1 in two bytes is 01 00.
    auto put = [&wav](std::uint32_t value, int bytes) {
      for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    // The size counts everything after this field: 4 bytes for "WAVE", 24 for the format chunk, 8
    // for the data chunk's header, then the samples. The first three make the 36.
    put(36 + static_cast<std::uint32_t>(pcm.size()), 4);
    wav += "WAVEfmt ";
    // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate), 4);  // one byte a sample
    // Bytes per sample frame, then bits per sample. These, the byte rate above and the one-byte
    // push into `pcm` all have to change together for another sample format.
    put(1, 2);
    put(8, 2);
    wav += "data";
    put(static_cast<std::uint32_t>(pcm.size()), 4);
    return wav + pcm;
  }
};

// ---- music ----

struct Tune {
  const char* name;
  double bpm;
  int root;                 // MIDI note of the key
  std::vector<int> scale;   // semitones above the root
  std::vector<int> chords;  // scale degree of each bar's chord (two beats a bar)
  // A bar of two beats holds four eighth notes, so a melody has four entries per chord: 16 for
  // four chords, 8 for two. The chords alone set the tune's length; a longer melody would wrap and
  // sound over the start.
  std::vector<int> melody;  // scale degree per eighth note, -1 a rest
  Timbre lead;
  double leadGain;
  bool chirps;  // birds by day, crickets at night
};

// Turns a scale degree into a MIDI note, moving up or down an octave whenever it leaves the scale.
// With root 60 and the major scale, degree 7 is 60 + 12 + 0 = 72 and degree -1 is 60 - 12 + 11 =
// 59.
int Degree(const Tune& tune, int degree) {
  const int size = static_cast<int>(tune.scale.size());
  // C++ division rounds towards zero, so negative degrees need this form to round down; otherwise
  // the scale index below would be negative.
  const int octave = degree >= 0 ? degree / size : -((-degree + size - 1) / size);
  return tune.root + 12 * octave + tune.scale[static_cast<std::size_t>(degree - octave * size)];
}

std::string Music(const Tune& tune) {
  const double beat = 60.0 / tune.bpm;
  const double bar = 2 * beat;
  Track track(kMusicRate, bar * static_cast<double>(tune.chords.size()), true);
  for (std::size_t b = 0; b < tune.chords.size(); ++b) {
    const int chord = tune.chords[b];
    const double at = bar * static_cast<double>(b);
    // An octave below the chord, so the bass stays clear of the pads.
    track.Note(at, bar * 0.9, Degree(tune, chord) - 12, 0.55, Timbre::kSoft);  // bass
    // Takes every other degree of the scale. In the major scale, degree 0 with root 60 gives 60,
    // 64, 67, a major triad; in the five-note scale the same steps spread wider, to 60, 64, 69.
    for (int step : {0, 2, 4}) track.Note(at, bar * 0.85, Degree(tune, chord + step), 0.12, Timbre::kPad);
  }
  for (std::size_t i = 0; i < tune.melody.size(); ++i) {
    if (tune.melody[i] < 0) continue;
    // Slot i starts i half-beats in, and the written length of 0.45 beat is just short of the
    // slot, so the next note enters over the tail. The lead plays an octave above its written
    // degree.
    track.Note(beat / 2 * static_cast<double>(i), beat * 0.45, Degree(tune, tune.melody[i]) + 12,
               tune.leadGain, tune.lead);
  }
  if (tune.chirps) {
    // The lead timbre decides which animal is heard, so giving a chirping tune a soft lead, or
    // taking it away, also swaps birds for crickets.
    const bool night = tune.lead == Timbre::kSoft;
    const double length = bar * static_cast<double>(tune.chords.size());
    // The 3.5 beat spacing does not fit the two-beat bar, so chirps fall at different points in
    // it. In an eight-beat tune they come at beats 1.25 and 4.75.
    for (double at = beat * 1.25; at < length; at += beat * 3.5) {
      if (night) {
        // Three pulses of 35 milliseconds, started 50 apart, leave short silences that make the
        // sound a trill.
        for (int k = 0; k < 3; ++k) track.Sweep(at + 0.05 * k, 0.035, 3400, 3300, 0.08, 20);
      } else {
        // Two rising calls with 30 milliseconds between them. Their top of 3800 Hz stays below the
        // 4000 Hz limit of the music rate.
        track.Sweep(at, 0.09, 2600, 3600, 0.12, 10);
        track.Sweep(at + 0.12, 0.07, 3000, 3800, 0.10, 10);
      }
    }
  }
  return track.Wav(0.7);
}

const std::vector<int> kMajor{0, 2, 4, 5, 7, 9, 11};
// Five notes, so degree 5 is already the octave, where the seven-note scales reach it at degree 7.
// Swapping a tune's scale therefore shifts its melody and chords too.
const std::vector<int> kPentatonic{0, 2, 4, 7, 9};
const std::vector<int> kMinor{0, 2, 3, 5, 7, 8, 10};
// Differs from kMinor only in its sixth note, 9 instead of 8.
const std::vector<int> kDorian{0, 2, 3, 5, 7, 9, 10};

// Rows are filled by position, so a field added inside Tune shifts the values in every row. The
// names become clip names, and rocketStartgame1 and rocketGameover1 are also referred to from
// RocketLevel.
std::vector<Tune> Tunes() {
  return {
      {"pantallaInicialTitulo",
       112,
       60,
       kMajor,
       {0, 4, 5, 3},
       {4, -1, 2, 4, 7, 6, 4, -1, 1, 2, 4, -1, 5, 4, 2, -1},
       Timbre::kBell,
       0.5,
       false},
      {"creadorDeMascotas",
       124,
       65,
       kMajor,
       {0, 3, 4, 0},
       {0, 2, 4, 2, 3, 5, 3, 1, 4, 6, 4, 2, 0, -1, 4, -1},
       Timbre::kPluck,
       0.55,
       false},
      {"inDoorSound",
       90,
       67,
       kMajor,
       {0, 3, 0, 4},
       {2, -1, 4, -1, 5, -1, 4, 3, 2, -1, 1, -1, 2, -1, -1, -1},
       Timbre::kSoft,
       0.5,
       false},
      {"outDoorSound",
       104,
       62,
       kPentatonic,
       {0, 3, 1, 4},
       {0, 2, 3, -1, 4, 3, 2, -1, 1, 2, 4, -1, 3, -1, 2, -1},
       Timbre::kBell,
       0.45,
       true},
      {"enJardin",
       96,
       69,
       kPentatonic,
       {0, 2, 3, 0},
       {4, 3, 2, -1, 0, 1, 2, -1, 3, 4, 5, -1, 4, -1, 2, -1},
       Timbre::kPluck,
       0.45,
       true},
      {"deCompras",
       120,
       58,
       kMajor,
       {0, 5, 1, 4},
       {0, 0, 4, -1, 5, 4, 2, -1, 3, 3, 1, -1, 4, 2, 0, -1},
       Timbre::kPluck,
       0.55,
       false},
      {"dePesca",
       84,
       64,
       kPentatonic,
       {0, 3, 2, 0},
       {2, -1, -1, 3, 4, -1, 3, -1, 2, -1, 1, -1, 0, -1, -1, -1},
       Timbre::kSoft,
       0.45,
       false},
      {"enMystery",
       92,
       62,
       kDorian,
       {0, 3, 6, 0},
       {0, -1, 2, 4, 5, -1, 4, 2, 6, -1, 5, 3, 4, -1, -1, -1},
       Timbre::kBell,
       0.45,
       false},
      {"musicaFeliz",
       138,
       65,
       kMajor,
       {0, 4, 5, 3},
       {0, 2, 4, 7, 4, 2, 4, -1, 5, 4, 3, 5, 4, 2, 0, -1},
       Timbre::kPluck,
       0.55,
       false},
      {"nocheOutDoor",
       72,
       57,
       kMinor,
       {0, 5, 3, 4},
       {4, -1, -1, -1, 2, -1, 3, -1, 0, -1, -1, -1, 1, -1, -1, -1},
       Timbre::kSoft,
       0.35,
       true},
      {"frogMusic",
       126,
       62,
       kPentatonic,
       {0, 3, 4, 2},
       {0, 2, 4, 2, 3, -1, 4, -1, 5, 4, 2, 0, 1, -1, 2, -1},
       Timbre::kPluck,
       0.4,
       false},
      // The rocket runner: a bright start and a calm game over.
      {"rocketStartgame1",
       132,
       60,
       kMajor,
       {0, 4, 5, 3},
       {0, 4, 7, 4, 5, -1, 4, 2, 3, 5, 7, -1, 6, 4, 2, -1},
       Timbre::kBell,
       0.4,
       false},
      {"rocketGameover1",
       96,
       57,
       kDorian,
       {0, 3, 5, 4},
       {4, -1, 2, -1, 3, -1, 1, -1, 2, -1, 0, -1, -1, -1, -1, -1},
       Timbre::kSoft,
       0.35,
       false},
      {"jumperMusic",
       132,
       64,
       kPentatonic,
       {0, 4, 3, 4},
       {0, -1, 2, 4, 5, -1, 4, 2, 3, -1, 2, -1, 1, 2, 4, -1},
       Timbre::kPluck,
       0.35,
       false},
      // The shovel dig areas' ambience: a slow desert line, a calm ocean and an airy cloud land.
      {"ambienceAncientEgypt",
       80,
       62,
       kDorian,
       {0, 4},
       {0, -1, 1, 2, 4, -1, 2, -1},
       Timbre::kSoft,
       0.35,
       false},
      {"ambienceDeepOcean",
       66,
       57,
       kPentatonic,
       {0, 3},
       {2, -1, -1, -1, 4, -1, -1, 3},
       Timbre::kPad,
       0.3,
       false},
      {"ambienceCloudLand", 76, 69, kMajor, {0, 4}, {4, -1, 6, -1, 7, -1, 6, -1}, Timbre::kBell, 0.3, false},
  };
}

// ---- effects ----

using Recipe = std::function<void(Track&)>;

// A recipe gets an empty track of `seconds` length. `loops` does two things: it wraps tails round
// to the start and it skips the closing fade in SoundClips.
struct Effect {
  const char* name;
  double seconds;
  bool loops;
  Recipe draw;
};

// Clips are kept short by letting `seconds` cut off note tails, so a later or longer note may need
// a longer clip to be heard in full.
std::vector<Effect> Effects() {
  return {
      {"buttonSound", 0.09, false, [](Track& t) { t.Note(0, 0.03, 84, 1, Timbre::kPluck); }},
      {"sellSound", 0.35, false,
       [](Track& t) {
         t.Note(0, 0.06, 88, 1, Timbre::kBell);
         t.Note(0.08, 0.12, 93, 1, Timbre::kBell);
       }},
      {"eatingSound", 1.0, true,
       [](Track& t) {
         // Bites 0.25 seconds apart in a one-second loop keep an even rhythm across the loop
         // point. Each has its own seed, so no two sound alike.
         for (int i = 0; i < 4; ++i)
           t.Burst(0.25 * i, 0.09, 1, 25, 0.55, 11u + static_cast<std::uint32_t>(i));
       }},
      {"acariciandoSound", 1.0, true,
       [](Track& t) {
         // Two strokes of 0.45 seconds, one every half second, leave a brief pause between them
         // and before the loop restarts.
         for (int i = 0; i < 2; ++i)
           t.Burst(0.5 * i, 0.45, 0.8, 1.5, 0.93, 21u + static_cast<std::uint32_t>(i));
         t.Note(0, 0.6, 55, 0.25, Timbre::kSoft);
       }},
      {"sonidoCaidaObj", 0.3, false,
       [](Track& t) {
         t.Sweep(0, 0.2, 180, 60, 1, 14);
         t.Burst(0, 0.08, 0.5, 30, 0.8, 31);
       }},
      {"photoSound", 0.25, false,
       [](Track& t) {
         t.Burst(0, 0.04, 1, 60, 0.2, 41);
         t.Burst(0.09, 0.08, 0.8, 35, 0.35, 42);
       }},
      {"acceptSound", 0.3, false,
       [](Track& t) {
         t.Note(0, 0.07, 76, 1, Timbre::kBell);
         t.Note(0.08, 0.12, 83, 1, Timbre::kBell);
       }},
      {"trashSound", 0.35, false,
       [](Track& t) {
         t.Burst(0, 0.3, 1, 8, 0.75, 51);
         t.Sweep(0, 0.25, 300, 120, 0.4, 8);
       }},
      {"burbujasBanando", 1.0, true,
       [](Track& t) {
         const double at[] = {0.02, 0.17, 0.31, 0.44, 0.58, 0.71, 0.86};
         const double hz[] = {900, 1300, 1100, 1600, 1000, 1400, 1200};
         // Each bubble rises to 1.8 times its starting pitch. The last ends at 0.92 seconds,
         // inside the loop.
         for (int i = 0; i < 7; ++i) t.Sweep(at[i], 0.06, hz[i], hz[i] * 1.8, 0.8, 30);
       }},
      {"reward", 0.7, false,
       [](Track& t) {
         const int notes[] = {72, 76, 79, 84};
         for (int i = 0; i < 4; ++i) t.Note(0.09 * i, 0.12, notes[i], 0.9, Timbre::kBell);
       }},
      {"comprar", 0.5, false,
       [](Track& t) {
         t.Note(0, 0.08, 84, 1, Timbre::kBell);
         t.Note(0.1, 0.08, 88, 1, Timbre::kBell);
         t.Note(0.2, 0.15, 91, 0.9, Timbre::kBell);
       }},
      {"tesoro", 0.9, false,
       [](Track& t) {
         const int notes[] = {79, 83, 86, 91, 95};
         for (int i = 0; i < 5; ++i) t.Note(0.07 * i, 0.2, notes[i], 0.8, Timbre::kBell);
         // The low note would ring until 1.0 seconds, so the 0.9 second clip ends it early and the
         // closing fade smooths the cut.
         t.Note(0.35, 0.4, 67, 0.5, Timbre::kSoft);
       }},
      {"coin", 0.35, false,
       [](Track& t) {
         t.Note(0, 0.05, 83, 1, Timbre::kBell);
         t.Note(0.06, 0.16, 88, 1, Timbre::kBell);
       }},
      {"point", 0.15, false, [](Track& t) { t.Note(0, 0.06, 91, 1, Timbre::kPluck); }},
      {"splashAnzuelo", 0.45, false,
       [](Track& t) {
         t.Burst(0, 0.4, 1, 9, 0.6, 61);
         t.Sweep(0.02, 0.15, 700, 300, 0.4, 12);
       }},
      {"shovelDig", 0.3, false,
       [](Track& t) {
         t.Burst(0, 0.22, 1, 12, 0.85, 71);
         t.Sweep(0, 0.12, 140, 90, 0.5, 15);
       }},
      {"ropeCut", 0.15, false,
       [](Track& t) {
         t.Burst(0, 0.08, 0.6, 40, 0.3, 91);
         t.Sweep(0, 0.1, 1800, 600, 0.6, 20);
       }},
      {"ropePickup", 0.3, false,
       [](Track& t) {
         t.Note(0, 0.08, 84, 1, Timbre::kBell);
         t.Note(0.08, 0.15, 91, 1, Timbre::kBell);
       }},
      {"ropeLoss", 0.8, false,
       [](Track& t) {
         const int notes[] = {67, 63, 60, 55};
         for (int i = 0; i < 4; ++i) t.Note(0.18 * i, 0.2, notes[i], 0.8, Timbre::kSoft);
       }},
      {"ropeWin", 0.9, false,
       [](Track& t) {
         const int notes[] = {72, 76, 79, 84};
         for (int i = 0; i < 4; ++i) t.Note(0.15 * i, 0.25, notes[i], 0.8, Timbre::kBell);
       }},
      {"balloonPop", 0.2, false,
       [](Track& t) {
         t.Burst(0, 0.15, 1, 35, 0.1, 81);
         t.Sweep(0, 0.05, 400, 150, 0.5, 30);
       }},
      {"levelUp", 1.0, false,
       [](Track& t) {
         const int notes[] = {67, 72, 76, 79, 84};
         for (int i = 0; i < 5; ++i) t.Note(0.1 * i, 0.1, notes[i], 0.9, Timbre::kPluck);
         // The chord enters at 0.5 seconds, just as the written length of the last plucked note
         // ends.
         for (int n : {72, 76, 79}) t.Note(0.5, 0.35, n, 0.5, Timbre::kBell);
       }},
      {"cuentaRegresiva", 0.3, false, [](Track& t) { t.Note(0, 0.15, 81, 1, Timbre::kSoft); }},
      {"petTouched", 0.3, false, [](Track& t) { t.Sweep(0, 0.25, 350, 900, 1, 6); }},
      {"lightSwitch", 0.1, false,
       [](Track& t) {
         t.Burst(0, 0.015, 1, 100, 0.1, 91);
         t.Burst(0.03, 0.02, 0.7, 80, 0.3, 92);
       }},
      // The frog tongue game.
      {"frogButton", 0.12, false, [](Track& t) { t.Note(0, 0.05, 79, 1, Timbre::kPluck); }},
      {"frogNoFlies", 0.4, false,
       [](Track& t) {
         t.Note(0, 0.12, 62, 0.9, Timbre::kSoft);
         t.Note(0.16, 0.2, 58, 0.9, Timbre::kSoft);
       }},
      {"frogFly", 0.2, false, [](Track& t) { t.Sweep(0, 0.18, 900, 1800, 0.8, 8); }},
      {"frogLaunch", 0.25, false, [](Track& t) { t.Sweep(0, 0.22, 300, 1200, 1, 5); }},
      {"frogCrash", 0.5, false,
       [](Track& t) {
         t.Burst(0, 0.2, 1, 60, 0.2, 93);
         t.Sweep(0.05, 0.4, 500, 120, 0.8, 4);
       }},
      {"frogScore", 0.3, false,
       [](Track& t) {
         t.Note(0, 0.08, 76, 0.9, Timbre::kBell);
         t.Note(0.09, 0.16, 83, 0.9, Timbre::kBell);
       }},
      // The rocket runner.
      {"rocketCoin1", 0.2, false, [](Track& t) { t.Note(0, 0.12, 84, 0.9, Timbre::kBell); }},
      {"rocketCoin2", 0.25, false,
       [](Track& t) {
         t.Note(0, 0.06, 83, 0.9, Timbre::kBell);
         t.Note(0.07, 0.14, 88, 0.9, Timbre::kBell);
       }},
      {"rocketCoin3", 0.35, false,
       [](Track& t) {
         for (int i = 0; i < 3; ++i) t.Note(0.08 * i, 0.1, 72 + 4 * i, 0.8, Timbre::kBell);
       }},
      {"rocketCoin4", 0.15, false, [](Track& t) { t.Note(0, 0.08, 91, 0.6, Timbre::kPluck); }},
      {"rocketDead1", 0.5, false,
       [](Track& t) {
         t.Burst(0, 0.3, 1, 30, 0.3, 101);
         t.Sweep(0, 0.45, 400, 80, 0.8, 3);
       }},
      {"rocketDead2", 0.4, false, [](Track& t) { t.Sweep(0, 0.35, 700, 150, 0.8, 4); }},
      {"rocketDead3", 0.6, false,
       [](Track& t) {
         t.Note(0.05, 0.2, 60, 0.8, Timbre::kSoft);
         t.Note(0.28, 0.28, 55, 0.8, Timbre::kSoft);
       }},
      {"rocketClick1", 0.1, false, [](Track& t) { t.Note(0, 0.04, 76, 1, Timbre::kPluck); }},
      {"rocketClick2", 0.1, false, [](Track& t) { t.Note(0, 0.04, 81, 1, Timbre::kPluck); }},
      {"rocketClick3", 0.12, false, [](Track& t) { t.Note(0, 0.05, 86, 1, Timbre::kPluck); }},
      {"rocketJumper1", 0.2, false, [](Track& t) { t.Sweep(0, 0.16, 500, 1100, 0.8, 6); }},
      {"rocketJumper2", 0.2, false, [](Track& t) { t.Sweep(0, 0.16, 700, 1500, 0.8, 6); }},
      {"rocketExplosion", 0.5, false,
       [](Track& t) {
         // The 0.5 second length matches the delay after which RocketTemplates' explosion object
         // removes itself.
         t.Burst(0, 0.35, 1, 25, 0.25, 102);
         t.Sweep(0.02, 0.3, 300, 60, 0.6, 4);
       }},
      // The endless jumper.
      {"jumperJumpStart", 0.7, false, [](Track& t) { t.Sweep(0, 0.68, 220, 660, 0.6, 3); }},
      {"jumperJumpEnd", 0.22, false, [](Track& t) { t.Sweep(0, 0.2, 400, 1400, 0.9, 5); }},
      {"jumperLand", 0.16, false,
       [](Track& t) {
         t.Burst(0, 0.05, 0.8, 70, 0.3, 94);
         t.Note(0.02, 0.1, 55, 0.7, Timbre::kSoft);
       }},
      {"jumperCrash", 0.6, false,
       [](Track& t) {
         t.Sweep(0, 0.45, 700, 110, 0.8, 4);
         // The burst starts 0.05 seconds before the falling sweep ends, so the impact lands at the
         // bottom of the fall.
         t.Burst(0.4, 0.15, 0.9, 50, 0.2, 95);
       }},
      {"jumperPerfect", 0.4, false,
       [](Track& t) {
         t.Note(0, 0.08, 79, 0.9, Timbre::kBell);
         t.Note(0.08, 0.08, 83, 0.9, Timbre::kBell);
         t.Note(0.16, 0.2, 86, 0.9, Timbre::kBell);
       }},
      {"jumperPickUp", 0.25, false,
       [](Track& t) {
         t.Note(0, 0.07, 84, 0.8, Timbre::kPluck);
         t.Note(0.07, 0.14, 91, 0.8, Timbre::kPluck);
       }},
      {"jumperLevelUp", 0.6, false,
       [](Track& t) {
         // Steps of 4 semitones give 72, 76, 80, 84, so the fourth note lands exactly an octave
         // above the first.
         for (int i = 0; i < 4; ++i) t.Note(0.1 * i, 0.14, 72 + 4 * i, 0.8, Timbre::kBell);
       }},
      {"jumperGameOver", 0.9, false,
       [](Track& t) {
         t.Note(0, 0.2, 67, 0.9, Timbre::kSoft);
         t.Note(0.22, 0.2, 63, 0.9, Timbre::kSoft);
         t.Note(0.44, 0.4, 60, 0.9, Timbre::kSoft);
       }},
  };
}

}  // namespace

// Renders every tune, then every effect, in table order. Tunes are all marked as loops, while each
// effect carries its own flag.
std::vector<SoundClip> SoundClips() {
  std::vector<SoundClip> clips;
  for (const Tune& tune : Tunes()) clips.push_back({tune.name, Music(tune), true});
  for (const Effect& effect : Effects()) {
    Track track(kEffectRate, effect.seconds, effect.loops);
    effect.draw(track);
    // One-shots fade out in their last few milliseconds, so the file never ends on a step.
    if (!effect.loops) {
      // 11025 / 100 gives 110 samples, about 10 milliseconds; the min keeps a shorter clip from
      // being indexed before its start.
      const std::size_t fade = std::min<std::size_t>(track.samples.size(), kEffectRate / 100);
      // Walks back from the end: the last sample is multiplied by 0, the one before by 1/110, and
      // so on up to 109/110. A loop is left alone, since the fade would be heard as a dip on every
      // pass.
      for (std::size_t i = 0; i < fade; ++i)
        track.samples[track.samples.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    }
    // Comes after the fade, so the peak is measured on the samples that are really kept. Effects
    // use 0.8 against 0.7 for music and so peak a little higher.
    clips.push_back({effect.name, track.Wav(0.8), effect.loops});
  }
  return clips;
}

}  // namespace content
