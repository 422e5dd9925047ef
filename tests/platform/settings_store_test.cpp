/*
 * Checks a SettingsStore against real files in a temporary folder. A typical test puts bytes on
 * disk or starts with no file, opens a store, reads or writes through it, and then checks what a
 * later open returns or the raw bytes left behind. Writes stay in the store until commit() or
 * close() succeeds, so a test of persistence needs one of those calls before it looks at the file.
 * Where parsing itself is in question, SimpleIni loads the same bytes and serves as the reference.
 */
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

// SimpleIni itself, to compare with: its template bodies sit behind this switch.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include "test_support.h"

namespace tarvolin {
namespace {

namespace fs = std::filesystem;
using testing::bytes_of;
using testing::put_bytes;

// GoogleTest builds a new fixture object for each test, so no test sees a file left by another.
class SettingsStoreTest : public ::testing::Test {
 protected:
  testing::TempDir dir_;
  // Must stay below dir_: members are initialised in declaration order and this one calls dir_. It
  // only forms a path; no file exists until a test or a store writes one.
  std::string ini_ = dir_.file("save.ini");
};

TEST_F(SettingsStoreTest, MissingFileAndMissingKeysGiveTheDefaults) {
  SettingsStore store;
  ASSERT_TRUE(store.open(ini_).ok());
  EXPECT_TRUE(store.is_open());
  EXPECT_EQ(store.read_real("save", "room", 0), 0);
  EXPECT_EQ(store.read_real("db", "coachage", 99), 99);
  EXPECT_EQ(store.read_string("db", "coachname", "?"), "?");
  ASSERT_TRUE(store.close().ok());
  EXPECT_FALSE(fs::exists(ini_)) << "reading alone must not create the file";

  put_bytes(ini_, "[db]\ncoachname = Aldo\nlang = 2\nodd = 12abc\n");
  // The same object is opened a second time, so it must take in the new file and not keep the
  // empty state of the first session.
  ASSERT_TRUE(store.open(ini_).ok());
  EXPECT_EQ(store.read_real("db", "lang", 0), 2);
  EXPECT_EQ(store.read_real("db", "i6", -1), -1);
  EXPECT_EQ(store.read_real("save", "lang", 7), 7) << "keys belong to their section";
  EXPECT_EQ(store.read_real("db", "coachname", 5), 5) << "a text is not a number";
  // The value 12abc starts with digits, but a number has to fill the whole value, so the result is
  // the default 5 and not 12.
  EXPECT_EQ(store.read_real("db", "odd", 5), 5);
  EXPECT_EQ(store.read_string("db", "lang", ""), "2");
  // A reader that must know: missing and malformed read as nothing, not as a default.
  EXPECT_EQ(store.read_number("db", "lang"), 2.0);
  EXPECT_FALSE(store.read_number("db", "odd"));
  EXPECT_FALSE(store.read_number("db", "coachname"));
  EXPECT_FALSE(store.read_number("db", "i6"));
  EXPECT_EQ(store.read_text("db", "coachname"), "Aldo");
  EXPECT_FALSE(store.read_text("db", "i6"));
}

TEST_F(SettingsStoreTest, WritingKeepsEveryOtherKeyAndSection) {
  put_bytes(ini_,
            "; kept comment\n\n[save]\nroom = 3\n[db]\nopz1 = 4\npref[5] = 17\ncoachname = Aldo\n"
            "[rate]\nratr = 60\n");
  {
    // This scope ends the writing store before the file is read again, so the checks below can
    // only see what reached the disk.
    SettingsStore store;
    ASSERT_TRUE(store.open(ini_).ok());
    EXPECT_TRUE(store.write_real("db", "opz1", 9));
    // Adds a new key to a section that exists, while the next write needs a new section as well.
    // Brackets inside a key are allowed as long as they don't start it.
    EXPECT_TRUE(store.write_real("db", "l[0]", 3));
    EXPECT_TRUE(store.write_string("extra", "k", "v"));
    ASSERT_TRUE(store.commit().ok());
  }
  SettingsStore again;
  ASSERT_TRUE(again.open(ini_, SettingsStore::Mode::kReadOnly).ok());
  EXPECT_EQ(again.read_real("save", "room", 0), 3);
  EXPECT_EQ(again.read_real("db", "opz1", -1), 9);
  EXPECT_EQ(again.read_real("db", "pref[5]", -1), 17);
  EXPECT_EQ(again.read_real("db", "l[0]", -1), 3);
  EXPECT_EQ(again.read_string("db", "coachname", "?"), "Aldo");
  EXPECT_EQ(again.read_real("rate", "ratr", 0), 60);
  EXPECT_EQ(again.read_string("extra", "k", ""), "v");
  // Reads return values only, so the comment has to be looked for in the raw bytes.
  EXPECT_NE(bytes_of(ini_).find("; kept comment"), std::string::npos);
}

TEST_F(SettingsStoreTest, KeysAreCaseSensitive) {
  SettingsStore store;
  ASSERT_TRUE(store.open(ini_).ok());
  // If keys were compared without case, the second write would replace the first and both reads
  // would give 2.
  store.write_real("db", "PROPOSTA", 1);
  store.write_real("db", "proposta", 2);
  ASSERT_TRUE(store.close().ok());
  ASSERT_TRUE(store.open(ini_).ok());
  EXPECT_EQ(store.read_real("db", "PROPOSTA", 0), 1);
  EXPECT_EQ(store.read_real("db", "proposta", 0), 2);
}

TEST_F(SettingsStoreTest, ValuesOfSeveralMegabytesRoundTripOnOneLine) {
  // Shaped like a table's stored text: long, with separators the INI format knows.
  std::string big;
  // A fixed seed gives the same text on every run, since the standard defines the output of
  // mt19937.
  std::mt19937 gen(7);
  while (big.size() < 4'000'000) {
    big += std::to_string(gen() % 100000);
    // About one piece in five ends in characters with a meaning in INI files: a section bracket,
    // an equals sign and both comment marks. None of them may cut or split the value.
    big += (gen() % 5 == 0) ? "|s:Name=[x];#" : ",";
  }
  std::string escaped = big.substr(0, 1'000'000);
  // A line break, a backslash and a trailing blank are what a plain INI line would lose or
  // confuse, so this value only survives if it is escaped on writing and restored on reading.
  escaped += "\nline two\\ ";
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(ini_).ok());
    store.write_string("db", "grid_player", big);
    store.write_string("db", "grid_new", escaped);
    store.write_real("db", "after", 1);
    ASSERT_TRUE(store.close().ok());
  }
  std::string file = bytes_of(ini_);
  // The line break inside the escaped text must not reach the file as a real one, or the count
  // would be 5.
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 4);  // one header, three keys
  SettingsStore store;
  ASSERT_TRUE(store.open(ini_).ok());
  // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of text.
  EXPECT_TRUE(store.read_string("db", "grid_player", "") == big);
  EXPECT_TRUE(store.read_string("db", "grid_new", "") == escaped);
  EXPECT_EQ(store.read_real("db", "after", 0), 1);
}

TEST_F(SettingsStoreTest, AwkwardTextsComeBackUnchanged) {
  // Each text holds something a line-based format could drop or misread: comment marks, quotes,
  // blanks at the ends, the various line ends, or a backslash before a letter that could pass for
  // an escape. The text with a NUL gives its length, 3 + 1 + 6 = 10, because a plain literal would
  // end at the NUL.
  const std::vector<std::string> texts = {
      "",
      "a=b=c",
      "[db]",
      "]",
      "; not a comment",
      "# not a comment",
      "\"quoted\"",
      "'single'",
      "  leading blanks",
      "trailing blanks  ",
      " ",
      "\t tab and blank \t",
      "inner  blanks stay",
      "two\nlines",
      "dos\r\nline",
      "lone\rcr",
      "\n",
      "ends with newline\n",
      "back\\slash",
      "\\",
      "\\n is not a newline",
      "\\s",
      std::string("nul\0inside", 10),
      "<<<END_OF_TEXT",
      "key = value",
      "Citt\xc3\xa0 Espa\xc3\xb1"
      "a \xe2\x82\xac",
      "il giocatore con id 7 ha un cognome numerico!!!",
      "###Game saved correctly",
  };
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(ini_).ok());
    for (size_t i = 0; i < texts.size(); ++i) {
      ASSERT_TRUE(store.write_string("db", "t[" + std::to_string(i) + "]", texts[i])) << i;
    }
    store.write_string("db", "last", "sentinel");
    ASSERT_TRUE(store.close().ok());
  }
  SettingsStore store;
  ASSERT_TRUE(store.open(ini_).ok());
  for (size_t i = 0; i < texts.size(); ++i) {
    // The fallback differs from every text in the list, so a lost key is noticed even for the
    // empty text at index 0.
    EXPECT_EQ(store.read_string("db", "t[" + std::to_string(i) + "]", "missing"), texts[i]) << i;
  }
  EXPECT_EQ(store.read_string("db", "last", ""), "sentinel") << "no text spilled into the next key";
}

TEST_F(SettingsStoreTest, RandomBytesRoundTripThroughTheFile) {
  std::mt19937 gen(12345);
  std::vector<std::string> texts;
  for (int i = 0; i < 300; ++i) {
    // Lengths run from 0 to 39, so empty strings can occur too.
    std::string t(gen() % 40, '\0');
    // Any byte value can turn up, including NUL, CR, LF and sequences that are not valid UTF-8.
    for (char& c : t) c = static_cast<char>(gen() % 256);
    texts.push_back(t);
  }
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(ini_).ok());
    for (size_t i = 0; i < texts.size(); ++i) store.write_string("r", std::to_string(i), texts[i]);
    ASSERT_TRUE(store.close().ok());
  }
  SettingsStore store;
  ASSERT_TRUE(store.open(ini_).ok());
  for (size_t i = 0; i < texts.size(); ++i) {
    ASSERT_EQ(store.read_string("r", std::to_string(i), "missing"), texts[i]) << i;
  }
}

TEST_F(SettingsStoreTest, NumbersReadBackExactly) {
  // Values that suffer from rounding or from too few digits. 0.1 + 0.2 needs 17 significant digits
  // to come back, the literal 9007199254740993 is already rounded to 9007199254740992 by the
  // compiler, and the list also has the largest finite double and the smallest subnormal one.
  const std::vector<double> numbers = {0,
                                       1,
                                       -1,
                                       0.06,
                                       1e12,
                                       -1e12,
                                       123456789012345.0,
                                       9007199254740993.0,
                                       0.1 + 0.2,
                                       1.0 / 3,
                                       -2.5,
                                       1e-300,
                                       1.7976931348623157e308,
                                       4.9e-324,
                                       999999,
                                       7.0 * 123456789};
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(ini_).ok());
    for (size_t i = 0; i < numbers.size(); ++i)
      store.write_real("n", std::to_string(i), numbers[i]);
    ASSERT_TRUE(store.close().ok());
  }
  SettingsStore store;
  ASSERT_TRUE(store.open(ini_).ok());
  for (size_t i = 0; i < numbers.size(); ++i) {
    // The comparison is exact, with no tolerance. The default -42 is not in the list, so a missing
    // or malformed entry can't pass.
    EXPECT_EQ(store.read_real("n", std::to_string(i), -42), numbers[i]) << i;
  }
}

TEST(SettingsNumberForm, WholeNumbersArePlainDigits) {
  // Whole numbers appear without exponent or decimal point at least up to 3e15 in size, whereas
  // 1e20 takes the exponent form. The table doesn't fix where between the two the change happens.
  const std::pair<double, const char*> cases[] = {
      {0, "0"},
      {-7, "-7"},
      {999999, "999999"},
      {1e12, "1000000000000"},
      {-3e15, "-3000000000000000"},
      {0.06, "0.06"},
      {2.5, "2.5"},
      {1e20, "1e+20"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(format_settings_number(value), text) << value;
}

TEST_F(SettingsStoreTest, FailedWriteReportsAndLeavesTheOldFileWhole) {
  const std::string old = "[save]\nroom = 4\n[db]\nlang = 1\n";
  put_bytes(ini_, old);
  SettingsStore store;
  ASSERT_TRUE(store.open(ini_).ok());
  store.write_real("save", "room", 9);
  // At 4096 bytes this value alone is larger than the 1024-byte limit set below, so the commit
  // can't complete.
  store.write_string("db", "big", std::string(4096, 'x'));
  {
    // Running as root ignores permission bits; a size limit makes the write fail for real.
    testing::FileSizeLimit limit(1024);
    FileStatus status = store.commit();
    EXPECT_EQ(status.error, FileError::kWriteFailed);
    EXPECT_FALSE(status.detail.empty());
  }
  // Comparing all the bytes rules out both a truncated file and a partly replaced one.
  EXPECT_EQ(bytes_of(ini_), old);

  // The writes are still held: once the way is clear the same store saves.
  ASSERT_TRUE(store.commit().ok());
  SettingsStore again;
  ASSERT_TRUE(again.open(ini_).ok());
  EXPECT_EQ(again.read_real("save", "room", 0), 9);
  EXPECT_EQ(again.read_real("db", "lang", 0), 1);
  for (const auto& e : fs::directory_iterator(dir_.path()))
    EXPECT_EQ(e.path().filename(), "save.ini") << "a temp file was left behind";
}

TEST_F(SettingsStoreTest, FolderThatIsAFileFailsTheWrite) {
  put_bytes(dir_.file("plain"), "not a folder");
  SettingsStore store;
  // A path below a regular file can't exist, so opening treats it like a missing file, and the
  // problem only surfaces when commit() tries to write.
  ASSERT_TRUE(store.open(dir_.file("plain/save.ini")).ok()) << "the file cannot exist: empty";
  store.write_real("save", "room", 1);
  EXPECT_EQ(store.commit().error, FileError::kWriteFailed);
  EXPECT_EQ(bytes_of(dir_.file("plain")), "not a folder");
}

TEST_F(SettingsStoreTest, UnreadableFileIsReportedAndNeverOverwritten) {
  fs::create_directory(ini_);  // exists, but no file we can read
  SettingsStore store;
  FileStatus status = store.open(ini_);
  EXPECT_EQ(status.error, FileError::kReadFailed);
  EXPECT_FALSE(store.is_open());
  EXPECT_EQ(store.read_real("save", "room", 0), 0);
  // After a failed open the store refuses writes, and commit() fails too, so a caller can't
  // mistake lost settings for saved ones.
  EXPECT_FALSE(store.write_real("save", "room", 1));
  EXPECT_FALSE(store.commit().ok());
  EXPECT_TRUE(fs::is_directory(ini_));
}

TEST_F(SettingsStoreTest, ReadOnlyStoreNeverWrites) {
  const std::string old = "[rate]\nratr = 2\n";
  put_bytes(ini_, old);
  SettingsStore store;
  ASSERT_TRUE(store.open(ini_, SettingsStore::Mode::kReadOnly).ok());
  EXPECT_EQ(store.read_real("rate", "ratr", 0), 2);
  EXPECT_FALSE(store.write_real("rate", "ratr", 1));
  EXPECT_FALSE(store.close().ok()) << "a refused write is reported";
  EXPECT_EQ(bytes_of(ini_), old);

  ASSERT_TRUE(store.open(dir_.file("absent.ini"), SettingsStore::Mode::kReadOnly).ok());
  // The refusal from the previous session must not carry over: nothing was written since this
  // open, so closing succeeds.
  EXPECT_TRUE(store.close().ok());
  EXPECT_FALSE(fs::exists(dir_.file("absent.ini")));
}

TEST_F(SettingsStoreTest, UncommittedWritesAreDropped) {
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(ini_).ok());
    // No commit() or close() follows, so destroying the store must discard this write.
    store.write_real("save", "room", 1);
  }
  EXPECT_FALSE(fs::exists(ini_));
}

TEST_F(SettingsStoreTest, NamesTheFileCannotHoldAreRefusedAndNothingIsWritten) {
  // Names that would not read back as themselves: an equals sign splits the key, a leading bracket
  // or comment mark changes the kind of line, blanks at the ends get trimmed, and a line break or
  // closing bracket ends the name early.
  const std::pair<const char*, const char*> bad[] = {
      {"db", ""},     {"db", "a=b"},  {"db", "[x"}, {"db", ";x"},  {"db", "#x"}, {"db", " pad"},
      {"db", "pad "}, {"db", "a\nb"}, {"d]b", "k"}, {"d\nb", "k"}, {" db", "k"}, {"db", "a\tb"},
  };
  put_bytes(ini_, "[db]\nk = 1\n");
  for (auto [section, key] : bad) {
    // A new store for each pair, because one refused write makes the commit fail and would hide
    // the result of the next pair.
    SettingsStore store;
    ASSERT_TRUE(store.open(ini_).ok());
    // This write is valid by itself. The refused one after it must block the whole commit, so k
    // stays 1 in the file.
    store.write_real("db", "k", 2);
    EXPECT_FALSE(store.write_real(section, key, 1)) << section << "/" << key;
    EXPECT_FALSE(store.commit().ok()) << section << "/" << key;
  }
  EXPECT_EQ(bytes_of(ini_), "[db]\nk = 1\n");
}

// Values of many kilobytes are held beside SimpleIni, not read by it: what the store reads of
// a file must be what SimpleIni itself reads of it, whatever the file looks like.
TEST_F(SettingsStoreTest, LongValuesReadAsSimpleIniReadsThem) {
  // Different letters and lengths make it visible when the wrong one of two long values is
  // returned.
  const std::string big(6000, 'x'), other(5000, 'y');
  const std::string cases[] = {
      "[db]\ngrid = " + big + "\nshort = 1\n",
      "[db]\r\ngrid = " + big + "  \r\nshort = 1\r\n",     // CR LF, blanks after the value
      "  [ db ]  \n\t grid\t=\t " + big + "\n",            // blanks around everything
      "[db]\ngrid = " + big + "\ngrid = " + other + "\n",  // the last of a key counts
      "[db]\ngrid = " + big + "\ngrid = 7\n",
      "[db]\ngrid = 7\ngrid = " + big + "\n",
      "top = " + big + "\n[db]\ngrid = " + other + "\n",  // a key before any section
      "[a]\ngrid = " + big + "\n[b]\ngrid = " + other + "\n",
      "[db]\n; " + big + "\ngrid = 3\n",       // a long comment
      "[db]\n" + big + "\ngrid = 3\n",         // a long line with no key
      "[db]\n = " + big + "\ngrid = 3\n",      // an empty key
      "[db]\ngrid = " + big + "\rmore = 4\n",  // a line end SimpleIni sees inside
      "[db]\ngrid = " + big + "\nx = a\0b\ny = " + other + "\n",  // a NUL stops SimpleIni
      "[" + big + "]\ngrid = " + other + "\n",                    // a long section name
  };
  for (const std::string& file : cases) {
    put_bytes(ini_, file);
    // UTF-8 on, repeated keys off, multi-line values off. With repeated keys off, the last value
    // of a key replaces earlier ones, which the duplicate cases depend on.
    CSimpleIniCaseA plain(true, false, false);
    // SimpleIni reports errors as negative codes.
    ASSERT_GE(plain.LoadData(file.data(), file.size()), 0);
    SettingsStore store;
    ASSERT_TRUE(store.open(ini_, SettingsStore::Mode::kReadOnly).ok());
    CSimpleIniCaseA::TNamesDepend sections;
    plain.GetAllSections(sections);
    int keys = 0;
    for (const auto& section : sections) {
      CSimpleIniCaseA::TNamesDepend names;
      plain.GetAllKeys(section.pItem, names);
      for (const auto& key : names) {
        ++keys;
        const char* want = plain.GetValue(section.pItem, key.pItem);
        // SimpleIni returns the value as it stands in the file, while the store undoes its
        // escapes, so the expected text has to be unescaped first.
        EXPECT_EQ(store.read_text(section.pItem, key.pItem),
                  std::optional<std::string>(unescape_settings_text(want)))
            << file.substr(0, 30) << ": [" << section.pItem << "] " << key.pItem;
      }
    }
    // Without this count, a file in which SimpleIni found no keys would pass with nothing
    // compared.
    EXPECT_GT(keys, 0) << file.substr(0, 30);
    EXPECT_FALSE(store.read_text("db", "absent"));
  }
}

// A long value written over one read keeps its place; one written and borrowed is read when
// the store commits.
TEST_F(SettingsStoreTest, LongValuesWrittenKeepTheirPlace) {
  const std::string big(6000, 'x');
  put_bytes(ini_, "[db]\na = 1\ngrid = " + big + "\nz = 2\n");
  SettingsStore store;
  ASSERT_TRUE(store.open(ini_).ok());
  // Must outlive the commit and stay unchanged until then, as the store reads it only at that
  // point.
  std::string borrowed(7000, 'b');
  ASSERT_TRUE(store.write_borrowed("db", "grid", borrowed));
  ASSERT_TRUE(store.write_string("db", "tail", std::string(5000, 't') + "\nline"));
  ASSERT_TRUE(store.write_borrowed("db", "a", "short"));
  ASSERT_TRUE(store.commit().ok());
  // The replaced keys a and grid stay where they were, z is untouched, and the new key tail goes
  // to the end of its section with its line break stored as a backslash and an n.
  EXPECT_EQ(bytes_of(ini_), "[db]\na = short\ngrid = " + borrowed +
                                "\nz = 2\ntail = " + std::string(5000, 't') + "\\nline\n");
  SettingsStore again;
  ASSERT_TRUE(again.open(ini_).ok());
  EXPECT_EQ(again.read_string("db", "grid", ""), borrowed);
  ASSERT_TRUE(again.write_string("db", "grid", "7"));  // long no more
  ASSERT_TRUE(again.commit().ok());
  // The first 27 characters are 5 for the header line, 10 for a, 9 for grid and 3 of the z line.
  // They show that nothing of the long value remains between grid and z.
  EXPECT_EQ(bytes_of(ini_).substr(0, 27), "[db]\na = short\ngrid = 7\nz =");
}

}  // namespace
}  // namespace tarvolin
