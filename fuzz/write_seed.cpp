// Writes the loader fuzzing's starting corpus and dictionary into a folder: the save of the
// small career and the words a save is made of, so both follow the save's description.
#include <cstdio>
#include <fstream>
#include <string>

#include "core/save_file.h"
#include "small_career.h"

int main(int argc, char** argv) {
  using namespace tarvolin;
  if (argc != 3) {
    std::fprintf(stderr, "usage: tarvolin-fuzz-seed CORPUS_DIR DICTIONARY\n");
    return 64;
  }
  const std::string corpus = argv[1];
  Game g;
  fuzzing::make_small_career(g);
  FileStatus s = save_game(g, kRoomHub, corpus + "/small_career.ini");
  if (!s.ok()) {
    std::fprintf(stderr, "tarvolin-fuzz-seed: %s\n", s.detail.c_str());
    return 1;
  }
  // The corpus must start from a save the game takes, or the fuzzing explores refusals only.
  Game check;
  if (load_game(check, corpus + "/small_career.ini").kind != LoadResult::Kind::loaded) {
    std::fprintf(stderr, "tarvolin-fuzz-seed: the small career's save does not load\n");
    return 1;
  }
  std::ofstream dict(argv[2]);
  for (const char* word : {"[save]", "[db]", "room = ", " = ", "TBL1 ", "|", "n", ";", "s", ":",
                           "-1", "999", "999999", "1e308", "nan", "inf", "2017", "29", "31"})
    dict << '"' << word << "\"\n";
  for (const SavedKey& k : saved_keys()) dict << "\"\\x0a" << k.key << " = \"\n";
  for (const SavedTable& t : saved_tables()) dict << "\"" << t.key << " = TBL1 \"\n";
  return dict ? 0 : 1;
}
