// The file layer against real folders: each case points drives C: and D: at
// fresh temporary folders.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "expect_error.h"
#include "platform/files.h"
#include "platform/runtime.h"

namespace selkirn::platform {
namespace {

namespace fs = std::filesystem;

using testing_support::ExpectError;

// Fixture that gives each test its own pair of drive roots. The raw helpers go around the file
// layer through standard streams, so a test checks the real bytes and names on disk instead of
// trusting one half of the layer to verify the other.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "selkirn-files-XXXXXX").string();
    // mkdtemp replaces the XXXXXX inside the string itself, so base_ can be taken from it only
    // after the call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    base_ = pattern;
    fs::create_directories(base_ / "c");
    fs::create_directories(base_ / "d");
    setenv("SELKIRN_DRIVE_C", (base_ / "c").c_str(), 1);
    setenv("SELKIRN_DRIVE_D", (base_ / "d").c_str(), 1);
    // The path test sets this variable and leaves it set; without the reset, tests that expect Q:
    // to be unavailable would depend on the order they run in.
    unsetenv("SELKIRN_DRIVE_Q");
    AbandonAll();
    // The current drive and each drive's current folder outlive a test, so both folders go back to
    // their roots here.
    ChDrive("c");
    ChDir("c:\\");
    ChDir("d:\\");
  }
  void TearDown() override {
    // Some tests end with file number 1 still open. Abandoning frees the number for the next test
    // before the folder under it is deleted.
    AbandonAll();
    fs::remove_all(base_);
  }

  // A Linux path on drive C:.
  std::string OnC(const std::string& below) const { return (base_ / "c" / below).string(); }
  // Binary mode keeps line ends and CP932 bytes exactly as given. The temporary stream closes at
  // the end of the statement, so the file is complete when the layer opens it.
  void WriteRaw(const std::string& below, const std::string& bytes) const {
    fs::create_directories(fs::path(OnC(below)).parent_path());
    std::ofstream(OnC(below), std::ios::binary) << bytes;
  }
  // A missing file reads as an empty string, just like an empty file.
  std::string ReadRaw(const std::string& below) const {
    std::ifstream in(OnC(below), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Lists hidden names too, so a leftover temporary file would show up. Directory order is
  // unspecified, hence the sort.
  std::vector<std::string> EverythingIn(const std::string& below) const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(OnC(below))) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path base_;
};

// ---- writing and reading items -----------------------------------------------

TEST_F(FilesTest, ItemsAreWrittenAsCp932LinesAndReadBack) {
  Open("C:\\items.txt", FileMode::Output, 1);
  WriteItems(1, {int16_t(1), 0.5f, -0.25f, 12345678.0f, "ベジェ  "});
  // A Variant is written like the plain value it holds, and an empty one leaves nothing between
  // its commas: 3, empty, 2.5 gives "3,,2.5".
  WriteItems(1, {Variant(int16_t(3)), Variant(), Variant(2.5f), Variant("s"), int32_t(-70000), 0.1});
  std::vector<Item> built;
  for (int16_t i = 1; i <= 3; ++i) built.emplace_back(i);
  WriteItems(1, built);
  // PrintLine writes its text bare, without the quotes that WriteItems puts around strings.
  PrintLine(1, "～é");
  Close(1);

  const std::string bejeCp932 = "\x83\x78\x83\x57\x83\x46";
  EXPECT_EQ(ReadRaw("items.txt"),
            "1,.5,-.25,1.234568E+07,\"" + bejeCp932 + "  \"\r\n"
            "3,,2.5,\"s\",-70000,.1\r\n"
            "1,2,3\r\n"
            "\x81\x60?\r\n");  // a character CP932 lacks becomes "?"

  Open("c:\\ITEMS.TXT", FileMode::Input, 2);
  EXPECT_EQ(InputInteger(2), 1);
  EXPECT_EQ(InputSingle(2), 0.5f);
  EXPECT_EQ(InputSingle(2), -0.25f);
  // A Single is written with seven significant digits, so 12345678 comes back as 12345680.
  EXPECT_EQ(InputSingle(2), 1.234568E+07f);
  EXPECT_EQ(InputString(2), "ベジェ  ");
  EXPECT_EQ(InputVariant(2).ToDouble(), 3.0);
  EXPECT_TRUE(InputVariant(2).IsEmpty());
  EXPECT_EQ(InputDouble(2), 2.5);
  Variant s = InputVariant(2);
  EXPECT_TRUE(s.IsString());
  EXPECT_EQ(s.ToText(), "s");
  EXPECT_EQ(InputLong(2), -70000);
  EXPECT_EQ(InputDouble(2), 0.1);
  // Reading the .1 before this also consumed its line end. Otherwise LineInput would return the
  // empty rest of that line here.
  EXPECT_EQ(LineInput(2), "1,2,3");
  EXPECT_FALSE(Eof(2));
  EXPECT_EQ(LineInput(2), "～?");
  EXPECT_TRUE(Eof(2));
  ExpectError(ErrInputPastEnd, [] { InputString(2); });
  Close(2);
}

// What a file is given that is no finite number is written as a number the
// reader takes back: the largest Single of its sign, or 0.
TEST_F(FilesTest, ANumberThatIsNotFiniteIsWrittenAsOneThatReadsBack) {
  const float inf = std::numeric_limits<float>::infinity();
  Open("C:\\odd.txt", FileMode::Output, 1);
  // Covers both widths, plain and inside a Variant. A Double infinity is also limited to the
  // largest Single, so that either kind of reader can take it.
  WriteItems(1, {inf, -inf, std::nan(""), -double(inf), Variant(double(inf)), Variant(std::nanf(""))});
  Close(1);
  EXPECT_EQ(ReadRaw("odd.txt"), "3.402823E+38,-3.402823E+38,0,-3.402823E+38,3.402823E+38,0\r\n");
  Open("c:\\odd.txt", FileMode::Input, 1);
  // The seven digits lie just below the true Single maximum of about 3.4028235E+38. Rounded up to
  // 3.402824E+38, the text would overflow when read back.
  EXPECT_EQ(InputSingle(1), 3.402823E+38f);
  EXPECT_EQ(InputSingle(1), -3.402823E+38f);
  // The other four items need only be read without an error; together with the two above they use
  // up all six, which leaves the file at its end.
  for (int i = 0; i < 4; ++i) InputSingle(1);
  EXPECT_TRUE(Eof(1));
  Close(1);
}

TEST_F(FilesTest, ReadingFollowsTheItemRules) {
  WriteRaw("rules.txt",
           "  \"a,b\" junk ,plain text \t,,.5,-1E-05,+3.D2\r\n"
           "\r\n"
           "2.5,3.5,-2.5\n"
           "\"12\",12,word\r\n"
           "\"no closing quote");
  Open("c:\\rules.txt", FileMode::Input, 1);
  EXPECT_EQ(InputString(1), "a,b");         // quoted: commas belong, trailing junk dropped
  EXPECT_EQ(InputString(1), "plain text");  // unquoted: trailing blanks dropped
  EXPECT_EQ(InputSingle(1), 0.0f);          // empty item
  EXPECT_EQ(InputSingle(1), 0.5f);
  EXPECT_EQ(InputDouble(1), -1e-05);
  // "+3.D2" has a plus sign, no digits after the point and D as its exponent letter: 3 times 10 to
  // the 2nd is 300.
  EXPECT_EQ(InputDouble(1), 300.0);
  EXPECT_TRUE(InputVariant(1).IsEmpty());  // the blank line
  EXPECT_EQ(InputInteger(1), 2);           // half to even, LF line end
  // 3.5 goes to 4 while 2.5 went to 2 and -2.5 goes to -2. Rounding halves away from zero would
  // give 3, 4 and -3.
  EXPECT_EQ(InputInteger(1), 4);
  EXPECT_EQ(InputInteger(1), -2);
  EXPECT_TRUE(InputVariant(1).IsString());  // quoted stays text
  // The same digits without quotes become a Double. Unquoted text that is no number, such as word
  // below, stays text in a Variant, where a numeric reader would raise a type mismatch.
  Variant number = InputVariant(1);
  EXPECT_EQ(number.GetKind(), Variant::Kind::Double);
  EXPECT_EQ(number.ToDouble(), 12.0);
  EXPECT_EQ(InputVariant(1).ToText(), "word");
  // The end of the file ends an unclosed quoted item; no error is raised.
  EXPECT_EQ(InputString(1), "no closing quote");
  EXPECT_TRUE(Eof(1));
  ExpectError(ErrInputPastEnd, [] { InputSingle(1); });
  ExpectError(ErrInputPastEnd, [] { LineInput(1); });
}

TEST_F(FilesTest, MalformedNumbersAreErrors) {
  struct Case {
    std::string text;
    int error;
    std::function<void()> read;
  };
  // The first four hold no complete number: trailing letters, letters alone, an exponent without
  // digits, a lone point. The others are well formed but too large for their field, as 40000 is
  // for an Integer that ends at 32767.
  const std::vector<Case> cases = {
      {"12abc", ErrTypeMismatch, [] { InputSingle(1); }},
      {"abc", ErrTypeMismatch, [] { InputDouble(1); }},
      {"1E", ErrTypeMismatch, [] { InputDouble(1); }},
      {".", ErrTypeMismatch, [] { InputInteger(1); }},
      {"40000", ErrOverflow, [] { InputInteger(1); }},
      {"1E+99", ErrOverflow, [] { InputSingle(1); }},
      // Too large for the field despite the negative exponent: 1E+39 and 1E+318.
      {"10000000000000000000000000000000000000000E-1", ErrOverflow, [] { InputSingle(1); }},
      {"1" + std::string(319, '0') + "E-1", ErrOverflow, [] { InputDouble(1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WriteRaw("bad.txt", c.text + "\r\n");
    Open("c:\\bad.txt", FileMode::Input, 1);
    ExpectError(c.error, c.read);
    // The number must be released even after the failed read, or the next round could not open it
    // again.
    Close(1);
  }
}

TEST_F(FilesTest, ANumberTooSmallForItsFieldIsZero) {
  // 1E-50, and 1E-391 written with a positive exponent.
  WriteRaw("tiny.txt", "1E-50,-1E-50,0." + std::string(400, '0') + "1E+10\r\n");
  Open("c:\\tiny.txt", FileMode::Input, 1);
  // 1E-50 is below the smallest Single, about 1.4E-45. Underflow gives zero, while overflow raises
  // an error, so a number parser that reports both alike needs to tell them apart. Negative zero
  // equals 0.0f, so the sign is not checked.
  EXPECT_EQ(InputSingle(1), 0.0f);
  EXPECT_EQ(InputSingle(1), 0.0f);
  EXPECT_EQ(InputDouble(1), 0.0);
}

// ---- paths and folders -----------------------------------------------------

TEST_F(FilesTest, PathsMapOntoDrivesIgnoringCase) {
  WriteRaw("Selkirn/GXDAT/a.txt", "x");
  EXPECT_EQ(MapPath("C:\\SELKIRN\\gxdat\\A.TXT"), OnC("Selkirn/GXDAT/a.txt"));
  EXPECT_EQ(MapPath("c:/selkirn/New\\X.txt"), OnC("Selkirn/New/X.txt"));  // missing names keep their spelling
  // Another letter case is looked up only when the exact name is absent.
  WriteRaw("Selkirn/GXDAT/A.TXT", "y");
  EXPECT_EQ(MapPath("C:\\Selkirn\\GXDAT\\a.txt"), OnC("Selkirn/GXDAT/a.txt"));
  EXPECT_EQ(MapPath("C:\\Selkirn\\GXDAT\\A.TXT"), OnC("Selkirn/GXDAT/A.TXT"));
  // No file is spelled A.txt, so both others are candidates; "A" (0x41) sorts before "a" (0x61),
  // which picks A.TXT.
  EXPECT_EQ(MapPath("C:\\Selkirn\\GXDAT\\A.txt"), OnC("Selkirn/GXDAT/A.TXT"));  // the first in byte order
  EXPECT_FALSE(SameFile("C:\\Selkirn\\GXDAT\\a.txt", "C:\\Selkirn\\GXDAT\\A.TXT"));
  fs::remove(OnC("Selkirn/GXDAT/A.TXT"));
  // Going up stops at the drive's root: from GXDAT the three steps lead to Selkirn, the root and
  // the root again, then down to Selkirn.
  EXPECT_EQ(MapPath("c:\\Selkirn\\.\\GXDAT\\..\\..\\..\\Selkirn"), OnC("Selkirn"));
  EXPECT_EQ(MapPath("d:\\GXSDK\\media\\headT.txt"), (base_ / "d/GXSDK/media/headT.txt").string());
  EXPECT_EQ(ToProgramPath(OnC("Selkirn/GXDAT")), "C:\\Selkirn\\GXDAT");  // one spelling of a drive: upper case
  // A path below no drive's folder comes back unchanged.
  EXPECT_EQ(ToProgramPath("/elsewhere/x"), "/elsewhere/x");

  ExpectError(ErrDeviceUnavailable, [] { MapPath("q:\\x"); });
  EXPECT_EQ(ListDrives(), (std::vector<std::string>{"C:", "D:"}));
  // The variable takes effect at once, in MapPath and in ListDrives.
  setenv("SELKIRN_DRIVE_Q", (base_ / "d").c_str(), 1);
  EXPECT_EQ(MapPath("Q:\\x"), (base_ / "d/x").string());
  EXPECT_EQ(ListDrives(), (std::vector<std::string>{"C:", "D:", "Q:"}));
}

TEST_F(FilesTest, CurrentDriveAndFolder) {
  WriteRaw("Selkirn/GXDAT/a.txt", "x");
  ChDir("c:\\selkirn\\gxdat");
  // The folder is reported as it is spelled on disk, not as it was typed.
  EXPECT_EQ(CurDir(), "C:\\Selkirn\\GXDAT");
  EXPECT_EQ(MapPath("A.txt"), OnC("Selkirn/GXDAT/a.txt"));
  ChDir("..");
  EXPECT_EQ(CurDir(), "C:\\Selkirn");
  // The failed change must leave the folder at C:\Selkirn, which CurDir("c") confirms further
  // down.
  ExpectError(ErrPathNotFound, [] { ChDir("nosuch"); });

  // Only the drive letter counts; the rest of the path is ignored, and D: stays at its root.
  ChDrive("d:\\anything");
  EXPECT_EQ(CurDrive(), "D:");
  EXPECT_EQ(CurDir(), "D:\\");
  EXPECT_EQ(CurDir("c"), "C:\\Selkirn");  // each drive keeps its folder
  // Without a backslash after the colon the name is relative to the current folder of C:, even
  // though D: is the current drive. The next case, with a leading backslash, starts at the root of
  // the current drive.
  EXPECT_EQ(MapPath("c:GXDAT"), OnC("Selkirn/GXDAT"));
  EXPECT_EQ(MapPath("\\x"), (base_ / "d/x").string());
  ExpectError(ErrDeviceUnavailable, [] { ChDrive("q"); });
  EXPECT_EQ(CurDrive(), "D:");
}

// The whole path a name means is taken against the current folder of its
// drive when asked, and stays that path when the folder moves on.
TEST_F(FilesTest, AWholePathIsTheNameReadAgainstTheCurrentFolder) {
  WriteRaw("Selkirn/GXDAT/a.txt", "x");
  ChDir("c:\\selkirn\\gxdat");
  const std::string whole = FullPath("A.TXT");
  EXPECT_EQ(whole, "C:\\Selkirn\\GXDAT\\a.txt");
  EXPECT_EQ(FullPath("..\\new\\b.txt"), "C:\\Selkirn\\new\\b.txt");
  EXPECT_EQ(FullPath("d:x.txt"), "D:\\x.txt");
  EXPECT_EQ(FullPath("q:\\x"), "Q:\\x");  // no such drive: the path all the same
  ChDir("c:\\");
  EXPECT_EQ(MapPath(whole), OnC("Selkirn/GXDAT/a.txt"));

  EXPECT_TRUE(SameFile(whole, "c:\\SELKIRN\\GXDAT\\A.txt"));
  // The bare name now means C:\a.txt, because the current folder has moved to the root.
  EXPECT_FALSE(SameFile(whole, "a.txt"));
  // Two names are the same file only if that file exists, so a missing file does not even match
  // itself. SameFile therefore cannot serve as a plain comparison of paths.
  EXPECT_FALSE(SameFile("c:\\missing.txt", "c:\\missing.txt"));
}

TEST_F(FilesTest, ListingsAndWildcards) {
  for (const char* name : {"a.txt", "B.TXT", "abc.dat", "aXc.bmp", "noext", ".hidden.txt"})
    WriteRaw(std::string("data/") + name, "x");
  fs::create_directories(OnC("data/zeta"));
  fs::create_directories(OnC("data/Beta"));
  fs::create_directories(OnC("data/alpha"));

  struct Case {
    const char* pattern;
    std::vector<std::string> files;
  };
  // The expected order ignores case: by bytes, B.TXT would come first. "*.*" also takes a name
  // without a dot, a semicolon joins patterns into one sorted list, and .hidden.txt appears in
  // none.
  const std::vector<Case> cases = {
      {"*.*", {"a.txt", "abc.dat", "aXc.bmp", "B.TXT", "noext"}},
      {"*.txt", {"a.txt", "B.TXT"}},
      {"*.TXT;*.dat", {"a.txt", "abc.dat", "B.TXT"}},
      {"a?c.*", {"abc.dat", "aXc.bmp"}},
      {"noext.*", {"noext"}},
      {"*.png", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ListFiles("C:\\DATA", c.pattern), c.files) << c.pattern;
  EXPECT_EQ(ListFolders("c:\\data"), (std::vector<std::string>{"alpha", "Beta", "zeta"}));
  ExpectError(ErrPathNotFound, [] { ListFiles("c:\\nosuch", "*.*"); });

  EXPECT_TRUE(FileExists("c:\\data\\*.TXT"));
  EXPECT_TRUE(FileExists("C:\\Data\\A.TXT"));
  EXPECT_FALSE(FileExists("c:\\data\\*.png"));
  EXPECT_FALSE(FileExists("c:\\data\\zeta"));  // a folder is no file
  EXPECT_FALSE(FileExists("c:\\nosuch\\*.*"));
  // An unavailable drive answers false here, where MapPath raises an error.
  EXPECT_FALSE(FileExists("q:\\*.*"));

  Kill("c:\\data\\*.txt");
  EXPECT_EQ(ListFiles("c:\\data", "*.txt"), std::vector<std::string>{});
  // A pattern that matches nothing is an error for Kill, so a caller that does not mind must test
  // first or catch it.
  ExpectError(ErrFileNotFound, [] { Kill("c:\\data\\*.txt"); });
}

// The test before a write of one named file: the name as written, where
// the pattern lookup trims it and passes over hidden names.
TEST_F(FilesTest, IsFileTestsTheExactNameWherePatternsDoNot) {
  for (const char* name : {" lead.txt", ".other.txt", "   .txt", "a*b"}) WriteRaw(std::string("data/") + name, "x");
  fs::create_directories(OnC("data/sub"));
  fs::create_symlink(OnC("data/sub"), OnC("data/to_sub"));
  // The link's target does not exist, yet IsFile reports the name as taken while the pattern
  // lookup does not find it.
  fs::create_symlink(OnC("data/gone"), OnC("data/dangling"));
  // Each row gives the expected answer of IsFile, then of FileExists. "*" matches as a pattern
  // though no file bears that name; "a*b" is a real name that also matches itself as a pattern.
  const struct {
    const char* path;
    bool isFile, matches;
  } cases[] = {
      {"c:\\data\\ lead.txt", true, false},    {"c:\\data\\lead.txt", false, false},
      {"c:\\data\\.OTHER.txt", true, false},   {"c:\\data\\   .txt", true, false},
      {"c:\\data\\.txt", false, false},        {"c:\\data\\a*b", true, true},
      {"c:\\data\\*", false, true},            {"c:\\data\\sub", false, false},
      {"c:\\data\\to_sub", false, false},      {"c:\\data\\dangling", true, false},
      {"c:\\data\\", false, false},            {"q:\\a.txt", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsFile(c.path), c.isFile) << c.path;
    EXPECT_EQ(FileExists(c.path), c.matches) << c.path;
  }
}

TEST_F(FilesTest, FoldersAreCreated) {
  EXPECT_TRUE(EnsureDataFolders());
  for (const char* f : {"Selkirn/GXDAT/syadat", "Selkirn/GXDAT/mapfile", "Selkirn/GXDAT/bmp",
                        "Selkirn/GXDAT/Xtest", "Selkirn/CGXDAT/flyData"})
    EXPECT_TRUE(fs::is_directory(OnC(f))) << f;
  EXPECT_TRUE(EnsureDataFolders());  // again: nothing missing

  MkDir("c:\\selkirn\\new");
  EXPECT_TRUE(fs::is_directory(OnC("Selkirn/new")));
  // MkDir creates one level only; a missing parent is an error, and is not created along the way.
  ExpectError(ErrPathNotFound, [] { MkDir("c:\\no\\such"); });
}

// ---- saving safely, file numbers, binary ------------------------------------

TEST_F(FilesTest, AFailedSaveLeavesTheOldFileAndCloseCommits) {
  WriteRaw("save/model.txt", "old\r\n");
  Open("c:\\save\\model.txt", FileMode::Output, 1);
  PrintLine(1, "new");
  EXPECT_EQ(ReadRaw("save/model.txt"), "old\r\n");  // nothing replaced before Close
  // Abandoning discards what was written to the open file, where Close would put it in place of
  // the old one.
  AbandonAll();
  EXPECT_EQ(ReadRaw("save/model.txt"), "old\r\n");
  EXPECT_EQ(EverythingIn("save"), std::vector<std::string>{"model.txt"});  // no temporary left

  // The other spelling replaces model.txt itself; the listing below would show a second file if it
  // did not.
  Open("c:\\save\\MODEL.TXT", FileMode::Output, 1);
  PrintLine(1, "new");
  // Counts what has been written before Close: three letters plus CR and LF.
  EXPECT_EQ(Lof(1), 5);
  Close(1);
  EXPECT_EQ(ReadRaw("save/model.txt"), "new\r\n");
  Open("c:\\save\\model.txt", FileMode::Append, 1);
  WriteItems(1, {int16_t(7)});
  Close(1);
  EXPECT_EQ(ReadRaw("save/model.txt"), "new\r\n7\r\n");
  EXPECT_EQ(EverythingIn("save"), std::vector<std::string>{"model.txt"});

  // A missing folder is reported by Open, before the caller has written anything.
  ExpectError(ErrPathNotFound, [] { Open("c:\\nosuch\\x.txt", FileMode::Output, 1); });
  ExpectError(ErrFileNotFound, [] { Open("c:\\save\\none.txt", FileMode::Input, 1); });
}

TEST_F(FilesTest, FileNumbersAndModes) {
  WriteRaw("f.txt", "1\r\n");
  EXPECT_EQ(FreeFile(), 1);
  Open("c:\\f.txt", FileMode::Input, 1);
  EXPECT_EQ(FreeFile(), 2);
  ExpectError(ErrFileAlreadyOpen, [] { Open("c:\\g.txt", FileMode::Output, 1); });
  // The file is recognised under another spelling and another number, so it cannot be opened for
  // writing while it is being read.
  ExpectError(ErrFileAlreadyOpen, [] { Open("c:\\F.TXT", FileMode::Output, 2); });
  ExpectError(ErrBadFileMode, [] { PrintLine(1, "x"); });
  ExpectError(ErrBadFileNumber, [] { InputString(5); });
  ExpectError(ErrBadFileNumber, [] { Open("c:\\g.txt", FileMode::Output, 512); });
  CloseAll();
  EXPECT_EQ(FreeFile(), 1);
}

TEST_F(FilesTest, BinaryReadsLittleEndianFields) {
  // The explicit lengths are needed because a string built from the bare literal would stop at its
  // first zero byte.
  WriteRaw("pic.bmp", std::string("BM\x10\x00\x00\x00", 6) + std::string("\xFE\xFF\x01\x02", 4));
  Open("c:\\pic.bmp", FileMode::Binary, 3);
  EXPECT_EQ(Lof(3), 10);
  uint8_t head[6];
  // Positions count from 1, so this reads the first six bytes.
  GetBytes(3, 1, head, sizeof head);
  EXPECT_EQ(head[0], 'B');
  EXPECT_EQ(ReadUInt32LE(head + 2), 16u);
  uint8_t rest[6];
  // Four bytes are left and six are asked for; the read raises no error, and the last two bytes
  // are set to 0.
  GetBytes(3, -1, rest, sizeof rest);  // goes on where the last read ended
  // FE FF is 0xFFFE with the low byte first, which is -2 as a signed 16-bit value.
  EXPECT_EQ(ReadInt16LE(rest), -2);
  EXPECT_EQ(ReadUInt16LE(rest + 2), 0x0201);
  EXPECT_EQ(ReadUInt16LE(rest + 4), 0);  // past the end reads as 0
  EXPECT_TRUE(Eof(3));
  Close(3);
}

}  // namespace
}  // namespace selkirn::platform
