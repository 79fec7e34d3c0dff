/*
 * Builds, once, the list of every picture and sound path with the pixel size of the control that
 * shows it, and answers two lookups by exercise type and by menu topic. BuildManifest appends
 * entries screen by screen through two local helpers: one adds a single file, the other adds a
 * stem's _0 and _1 files at one size. MediaManifest keeps the result in a function-local static,
 * so every caller shares one vector built on first use. The menu's type pictures take their
 * heights from TypeImageHeight, so the list and that table cannot drift apart.
 */
#include "tools/media_manifest/media_manifest.h"

namespace media {

namespace {

// Pads numbers below 10 with a leading zero: 7 gives "07" and 12 gives "12". Every caller here
// passes only 1 to 20.
std::string TwoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

std::vector<MediaFile> BuildManifest() {
  std::vector<MediaFile> files;
  auto add = [&files](const std::string& path, int w, int h) { files.push_back({path, w, h}); };
  // Two files per stem, _0 then _1, both of the same size.
  auto add_pair = [&add](const std::string& stem, int w, int h) {
    add(stem + "_0.bmp", w, h);
    add(stem + "_1.bmp", w, h);
  };

  add("Bitmap\\Select\\bckg.bmp", 640, 480);
  add_pair("Bitmap\\Select\\end", 91, 75);
  for (int topic = 1; topic <= 5; ++topic)
    add_pair("Bitmap\\Select\\l_" + TwoDigits(topic), 300, 53);
  for (int type = 1; type <= 20; ++type) {
    // The width is fixed at 300, and each type takes its own height, so the twenty pairs differ
    // only in height.
    add_pair("Bitmap\\Select\\r_" + TwoDigits(type), 300, TypeImageHeight(type));
  }

  add("Bitmap\\Intro\\title.bmp", 640, 480);

  for (const char* name : {"credits", "setup", "tab"}) {
    add(std::string("Bitmap\\Help\\") + name + ".bmp", 640, 480);
  }
  for (int type = 1; type <= 20; ++type) add("Bitmap\\Help\\" + TwoDigits(type) + ".bmp", 640, 480);

  for (int type = 1; type <= 20; ++type) {
    add("Bitmap\\Setup\\bckg_" + TwoDigits(type) + ".bmp", 640, 480);
  }
  add_pair("Bitmap\\Setup\\back", 91, 75);
  for (int k = 1; k <= 5; ++k) add("Bitmap\\Setup\\butt_" + std::to_string(k) + ".bmp", 95, 100);
  for (int k = 1; k <= 5; ++k) add_pair("Bitmap\\Setup\\" + std::to_string(k), 35, 29);

  add("Bitmap\\Tab\\bckg.bmp", 640, 480);
  for (int type = 1; type <= 20; ++type)
    add("Bitmap\\Tab\\bckg_" + TwoDigits(type) + ".bmp", 238, 80);

  add("Bitmap\\Games\\bckg.bmp", 640, 480);
  for (const char* button : {"check", "new", "tab", "back"}) {
    add_pair(std::string("Bitmap\\Games\\") + button, 91, 75);
  }
  // The buttons that a check disables look unavailable until the next example.
  for (const char* button : {"new", "tab"})
    add(std::string("Bitmap\\Games\\") + button + "_2.bmp", 91, 75);
  add("Bitmap\\Games\\mkont.bmp", 91, 75);
  add("Bitmap\\Games\\Check_ok.bmp", 32, 32);
  add("Bitmap\\Games\\Check_ko.bmp", 32, 32);
  add("Bitmap\\Games\\new_hin2.bmp", 15, 13);
  add("Bitmap\\Games\\new_Hint.bmp", 406, 356);
  add("Bitmap\\Games\\board1.bmp", 315, 204);
  add("Bitmap\\Games\\board0.bmp", 315, 204);
  add("Bitmap\\Games\\board1_s.bmp", 18, 28);
  add("Bitmap\\Games\\pokracbg.bmp", kContinueCellWidth, kContinueCellHeight);
  // One row of kContinueCells cells side by side: 23 x 94 = 2162 pixels wide and 23 high.
  add("Bitmap\\Games\\pokracuj.bmp", kContinueCells * kContinueCellWidth, kContinueCellHeight);
  // Pan arrows: "0" is the plain look, no suffix the highlighted one.
  for (const char* arrow : {"a_left", "a_right"}) {
    add(std::string("Bitmap\\Games\\") + arrow + "0.bmp", 15, 9);
    add(std::string("Bitmap\\Games\\") + arrow + ".bmp", 15, 9);
  }
  for (const char* arrow : {"a_up", "a_down"}) {
    add(std::string("Bitmap\\Games\\") + arrow + "0.bmp", 9, 15);
    add(std::string("Bitmap\\Games\\") + arrow + ".bmp", 9, 15);
  }
  for (int tool = 1; tool <= 15; ++tool) add_pair("Bitmap\\Games\\what" + TwoDigits(tool), 94, 32);

  // Sounds carry a size of 0 x 0, which IsSound reads as a sound.
  add("Sound\\click.wav", 0, 0);
  add("Sound\\enter.wav", 0, 0);
  return files;
}

}  // namespace

const std::vector<MediaFile>& MediaManifest() {
  // Built on the first call. A function-local static is initialised once, even with concurrent
  // callers, and the returned reference stays valid until the program ends.
  static const std::vector<MediaFile> kFiles = BuildManifest();
  return kFiles;
}

int TypeImageHeight(int type) {
  static const int kHeights[21] = {0,   102, 93, 105, 66, 56, 56, 56,  68, 102, 93,
                                   105, 57,  46, 47,  47, 46, 60, 102, 93, 105};
  // Any type outside 1..20, including 0, gives height 0 instead of reading past the table.
  return type >= 1 && type <= 20 ? kHeights[type] : 0;
}

// The topics split types 1..20 into consecutive runs of 3, 5, 3, 6 and 3, so each type belongs to
// exactly one topic. Any other topic gives an empty list.
std::vector<int> TypesOfTopic(int topic) {
  switch (topic) {
    case 1:
      return {1, 2, 3};
    case 2:
      return {4, 5, 6, 7, 8};
    case 3:
      return {9, 10, 11};
    case 4:
      return {12, 13, 14, 15, 16, 17};
    case 5:
      return {18, 19, 20};
    default:
      return {};
  }
}

}  // namespace media
