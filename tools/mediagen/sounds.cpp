// The two sounds: a short click for a press and a soft rising blip for entering a control.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "tools/mediagen/pictures.h"

namespace mediagen {

namespace {

constexpr int kRate = 22050;

void PutLittle(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// 16-bit mono PCM WAV of the samples (-1..1).
std::string Wav(const std::vector<double>& samples) {
  const auto data_size = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  PutLittle(out, 36 + data_size, 4);
  out += "WAVEfmt ";
  PutLittle(out, 16, 4);
  PutLittle(out, 1, 2);  // PCM
  PutLittle(out, 1, 2);  // mono
  PutLittle(out, kRate, 4);
  PutLittle(out, kRate * 2, 4);
  PutLittle(out, 2, 2);
  PutLittle(out, 16, 2);
  out += "data";
  PutLittle(out, data_size, 4);
  for (double v : samples) {
    auto sample = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
    PutLittle(out, static_cast<std::uint16_t>(sample), 2);
  }
  return out;
}

// A tone sweeping from f0 to f1 with a quick attack and an exponential decay.
std::vector<double> Tone(double seconds, double f0, double f1, double decay, double volume) {
  std::vector<double> samples(static_cast<std::size_t>(seconds * kRate));
  double phase = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double f = f0 + (f1 - f0) * t / seconds;
    phase += 2 * std::numbers::pi * f / kRate;
    double attack = std::min(1.0, t / 0.003);
    double fade = std::min(1.0, (seconds - t) / 0.01);  // no click at the end
    samples[i] = volume * attack * fade * std::exp(-t * decay) *
                 (std::sin(phase) + 0.25 * std::sin(2 * phase));
  }
  return samples;
}

}  // namespace

std::string SynthesizeSound(const std::string& path) {
  if (path == "Sound\\click.wav") return Wav(Tone(0.06, 1800, 1200, 70, 0.6));
  if (path == "Sound\\enter.wav") return Wav(Tone(0.09, 660, 990, 30, 0.35));
  return {};
}

}  // namespace mediagen
