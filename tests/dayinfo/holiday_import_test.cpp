// Merging a notice's year into a user's holiday file: the rest of the file kept byte for byte,
// regions respected, what changed reported, and the old file intact when saving fails.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calendar/dayinfo/HolidayImport.h"
#include "calendar/dayinfo/HolidayNotice.h"
#include "platform/AtomicFile.h"

namespace {

namespace hol = ChnCalendarUse::holidays;

// Tests the merge at two levels. The HolidayMerge tests hand strings to MergeIntoFile and compare
// the result with FormatReading's block set between the text pieces below, so a lost or stray byte
// shows. The ImportOnDisk tests run ImportIntoFile on a path in a temporary directory of their own
// and look at the result's flags, its list of changes and the bytes left on disk. Fixture notices
// come through Read, from the directory the build names in CNCAL_NOTICE_FIXTURES. The write
// function that one test swaps outlives that test's body, so the fixture's TearDown puts it back.
const std::string kNotices = CNCAL_NOTICE_FIXTURES;

// Binary mode matters here: the tests compare bytes, CRLF and NUL included. A file that cannot be
// opened gives an empty string, not an error.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Drops the fixture's first line before reading; in a text without a newline, npos + 1 is 0 and
// the whole text is read. The built-in schedule goes along so that an amending notice has a year
// to change. The check is EXPECT because ASSERT cannot be used in a function that returns a value.
hol::NoticeReading Read(const std::string& fixture) {
    const std::string text = Slurp(kNotices + "/" + fixture);
    hol::NoticeReading reading = hol::ReadNotice(text.substr(text.find('\n') + 1), &hol::BuiltIn());
    EXPECT_TRUE(reading.ok()) << fixture;
    return reading;
}

// `whole` is `before`, then something, then `after`, with nothing of either changed.
void ExpectAround(const std::string& whole, const std::string& before, const std::string& after) {
    // Must stop the function on failure: with a shorter `whole`, the unsigned subtraction below
    // could wrap and substr would throw. It also keeps `before` and `after` from matching the same
    // bytes twice.
    ASSERT_GE(whole.size(), before.size() + after.size());
    EXPECT_EQ(whole.substr(0, before.size()), before);
    EXPECT_EQ(whole.substr(whole.size() - after.size()), after);
}

// Stands for hand-written text that a merge of 2027 must not touch: comments, a trailing remark
// after a year line, another year. The blank line at the end is part of it, so a merge that
// trimmed blank lines before the year would fail the exact comparison.
const std::string kOwnHeader =
    "# my own days, kept by hand\n"
    "year 2025 本单位2025年安排   # replaces the built-in 2025\n"
    "2025-01-02 off 元旦\n"
    "\n";
// The comment between the year line and the first day goes with the block: the tests expect it to
// vanish with the old year. Its Spring Festival runs from 6 to 12 February where the notice has 5
// to 13, so an old block left in force can be told from the new one.
const std::string kOld2027 =
    "year 2027 草稿\n"
    "# typed in from a news report before the notice was out\n"
    "2027-01-01 off 元旦\n"
    "2027-02-06..2027-02-12 off 春节\n";
// Opens with a blank line and a comment that belongs to the block below it. Both are expected to
// survive, so a replaced block has to end at its last day line and not at the next "amend" line.
const std::string kAfterOld2027 =
    "\n"
    "# the next block is an amendment of 2024\n"
    "amend 2024 本单位通知\n"
    "2024-02-09 off 春节\n";
// Has the same year number as the notice, so a merge that looked at the year alone would overwrite
// it. Its region line stays in force to the end of whatever text it is put in, unless another
// region line follows.
const std::string kTaiwan =
    "region tw\n"
    "year 2027 行政院人事行政總處\n"
    "2027-01-01 off 開國紀念日\n";

TEST(HolidayMerge, AYearOfTheMainlandIsReplacedWhereItStands) {
    const hol::NoticeReading reading = Read("2027.txt");
    const hol::MergedFile merged =
        hol::MergeIntoFile(kOwnHeader + kOld2027 + kAfterOld2027, reading);
    ASSERT_EQ(merged.error, "");
    EXPECT_TRUE(merged.replaced);
    EXPECT_FALSE(merged.regionAdded);
    // The new block takes exactly the place of the old one: no blank line is added on either side,
    // unlike when a year is appended.
    EXPECT_EQ(merged.text, kOwnHeader + hol::FormatReading(reading) + kAfterOld2027);
}

// Another region's year of the same number is not the mainland's: the mainland's goes at the
// end, after "region cn" when the file ends in another region.
TEST(HolidayMerge, RegionsAreKeptAndTheYearGoesUnderTheMainland) {
    const hol::NoticeReading reading = Read("2027.txt");
    const std::string block = hol::FormatReading(reading);
    {
        // This file ends under "region tw", so the appended year needs its own region line, or it
        // would be read as Taiwan's.
        const std::string file = kOwnHeader + kTaiwan;
        const hol::MergedFile merged = hol::MergeIntoFile(file, reading);
        EXPECT_FALSE(merged.replaced);
        EXPECT_TRUE(merged.regionAdded);
        EXPECT_EQ(merged.text, file + "region cn\n\n" + block);
    }
    {
        // Here the mainland is already the region in force at the end, so only a blank line comes
        // between the file and the new block; a second "region cn" would be a needless change.
        const std::string file = kTaiwan + "region cn\n" + kOwnHeader;
        const hol::MergedFile merged = hol::MergeIntoFile(file, reading);
        EXPECT_FALSE(merged.replaced);
        EXPECT_FALSE(merged.regionAdded);
        EXPECT_EQ(merged.text, file + "\n" + block);
    }
    {
        // The mainland's 2027 before the Taiwanese one is replaced; Taiwan's stays.
        const std::string file = kOld2027 + "\n" + kTaiwan;
        // kOld2027 stands before any region line, and such a block counts as the mainland's.
        const hol::MergedFile merged = hol::MergeIntoFile(file, reading);
        EXPECT_TRUE(merged.replaced);
        EXPECT_EQ(merged.text, block + "\n" + kTaiwan);
    }
}

// Whatever region lines the file has, the merged file read back gives the mainland the notice's
// year: the merge reads region lines as Parse does (a line Parse refuses is not the mainland's).
TEST(HolidayMerge, TheMergedYearIsTheMainlandsAsTheReaderSeesIt) {
    const hol::NoticeReading reading = Read("2027.txt");
    // The yardstick is the notice's own output read back by Parse, so both sides of the comparison
    // below pass through the same reader.
    const hol::Schedule notice = hol::Schedule::Build(
        std::vector<hol::ParsedFile>{hol::Parse(hol::FormatReading(reading), "notice")});
    // The files vary the region line: other capitals, a second word, no word, a trailing comment,
    // and a region that starts after the year. The test doesn't say which of them Parse accepts;
    // it only asks that the merge and Parse agree, since a disagreement would put the year where
    // the mainland doesn't see it.
    for (const std::string& file :
         {kOld2027, kTaiwan, kTaiwan + "region cn\n" + kOld2027, "region cn\n" + kOld2027,
          "region CN\n" + kOld2027, "region cn tw\n" + kOld2027, "region\n" + kOld2027,
          "region cn # ours\n" + kOld2027, kOld2027 + "region hk\n" + kOld2027}) {
        SCOPED_TRACE(file);
        const hol::MergedFile merged = hol::MergeIntoFile(file, reading);
        ASSERT_EQ(merged.error, "");
        const hol::ParsedFile parsed = hol::Parse(merged.text, "merged");
        const hol::Schedule mainland = hol::Schedule::Build(std::vector<hol::ParsedFile>{parsed});
        ASSERT_TRUE(mainland.CoversYear(2027));
        EXPECT_TRUE(hol::ChangesBetween(notice, mainland, 2027).empty());
        // Compares the title as well as the days: an old block still in force would answer with
        // its own title, "草稿".
        EXPECT_EQ(mainland.NoticeOf(2027), notice.NoticeOf(2027));
        // The other regions' days are what they were.
        const hol::Schedule taiwanBefore = hol::Schedule::Build(
            std::vector<hol::ParsedFile>{hol::Parse(file, "file")}, hol::Region::Taiwan);
        const hol::Schedule taiwanAfter =
            hol::Schedule::Build(std::vector<hol::ParsedFile>{parsed}, hol::Region::Taiwan);
        EXPECT_TRUE(hol::ChangesBetween(taiwanBefore, taiwanAfter, 2027).empty());
    }
}

TEST(HolidayMerge, NewEmptyUnterminatedAndCrlfFiles) {
    const hol::NoticeReading reading = Read("2027.txt");
    const std::string block = hol::FormatReading(reading);
    const hol::MergedFile fresh = hol::MergeIntoFile("", reading);
    EXPECT_EQ(fresh.text.substr(0, 2), "# ");
    // An empty `before` matches at once, so only the end is pinned: a blank line and then the
    // block. The comment at the top of a new file can be reworded freely as long as it starts with
    // "# " and Parse has no complaint about it.
    ExpectAround(fresh.text, "", "\n" + block);
    EXPECT_TRUE(hol::Parse(fresh.text, "fresh").diagnostics.empty());

    // The last line has no newline. Two are added: the first ends that line, the second makes the
    // blank line before the block. With only one, the block would follow directly.
    const std::string unterminated = "year 2025 本单位\n2025-01-02 off 元旦";
    EXPECT_EQ(hol::MergeIntoFile(unterminated, reading).text, unterminated + "\n\n" + block);

    // A file with CRLF line ends gets CRLF lines, and is otherwise kept.
    const std::string crlf = "year 2025 本单位\r\n2025-01-02 off 元旦\r\n";
    const std::string merged = hol::MergeIntoFile(crlf, reading).text;
    ExpectAround(merged, crlf, "");
    std::string expected;
    // Turns each "\n" of the block into "\r\n". The blank line before it is CRLF too, so the
    // merged file doesn't mix line ends.
    for (const char c : block) expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(merged, crlf + "\r\n" + expected);
}

// An amendment is matched by year and notice title together. `other` is of the same year and
// stands both before and after `same`, so a match by year alone would replace the wrong block or
// too many.
TEST(HolidayMerge, AnAmendmentReplacesTheSameNoticeOnly) {
    const hol::NoticeReading reading = Read("2019-amend.txt");
    const std::string block = hol::FormatReading(reading);
    const std::string same = "amend 2019 国办发明电〔2019〕3号\n2019-05-01 off 劳动节\n";
    const std::string other = "amend 2019 本单位通知\n2019-05-06 off 劳动节\n";
    EXPECT_EQ(hol::MergeIntoFile(other + same + "\n" + other, reading).text,
              other + block + "\n" + other);
    // With no amendment of that title in the file, the block is appended after a blank line and
    // the other 2019 amendment stays.
    EXPECT_EQ(hol::MergeIntoFile(other, reading).text, other + "\n" + block);
}

TEST(HolidayMerge, RefusesWhatIsNotAHolidayFile) {
    const hol::NoticeReading reading = Read("2027.txt");
    // The lengths are given because the literals hold NUL bytes: 11 characters, a newline, NUL and
    // \x01 make 14, and without the count the string would end at the NUL. The third file is one
    // byte over the limit and otherwise a plain comment line, so its size is what gets it refused.
    for (const std::string& file :
         {std::string("year 2025 x\n\0\x01", 14), std::string("\xFF\xFE\x00", 3),
          std::string(hol::kMaxFileBytes + 1, '#')}) {
        const hol::MergedFile merged = hol::MergeIntoFile(file, reading);
        EXPECT_NE(merged.error, "");
        EXPECT_EQ(merged.text, "");
    }
    // A refused reading has no year to merge, so it gives an error even for an empty file, which
    // would otherwise be the simplest case.
    hol::NoticeReading refused;
    refused.refusal = hol::NoticeRefusal{"x", "y", "z"};
    EXPECT_NE(hol::MergeIntoFile("", refused).error, "");
}

// ---------------------------------------------------------------------------------------------
// On disk
// ---------------------------------------------------------------------------------------------

class ImportOnDisk : public ::testing::Test {
protected:
    // The process id and the test name keep runs side by side out of each other's directory. Only
    // `dir` is created, not "cncal" below it, so a test can see whether the import makes the
    // missing directory itself.
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("holiday_import_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        path = (dir / "cncal" / "holidays.txt").string();
    }
    // The order matters. The write function is put back first, before anything else can write
    // through it. The owner's permissions come next, because entries cannot be removed from a
    // directory without write permission. The error code swallows the case where "cncal" was never
    // made.
    void TearDown() override {
        platform::detail::SetWriteFunctionForTesting(nullptr);
        std::error_code error;
        std::filesystem::permissions(dir / "cncal", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(dir);
    }
    void Write(const std::string& text) {
        std::filesystem::create_directories(dir / "cncal");
        // The stream is a temporary, destroyed at the end of this statement, so the text is
        // flushed and closed before the import opens the file.
        std::ofstream(path, std::ios::binary) << text;
    }
    // Directory order is unspecified, so a comparison with more than one name would need sorting
    // first.
    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir / "cncal"))
            names.push_back(entry.path().filename().string());
        return names;
    }
    std::filesystem::path dir;
    std::string path;
};

std::vector<std::string> Described(const std::vector<hol::DayChange>& changes) {
    std::vector<std::string> lines;
    for (const hol::DayChange& change : changes) lines.push_back(hol::DescribeChange(change));
    return lines;
}

TEST_F(ImportOnDisk, CreatesTheFileAndItsDirectory) {
    const hol::NoticeReading reading = Read("2027.txt");
    const hol::ImportResult result = hol::ImportIntoFile(path, reading);
    ASSERT_FALSE(result.error) << *result.error;
    EXPECT_TRUE(result.created);
    EXPECT_TRUE(
        result.changes.empty());  // the built-in data has 2027 already, as this notice has it
    // What lands on disk is exactly what the merge gives for an empty text.
    EXPECT_EQ(Slurp(path), hol::MergeIntoFile("", reading).text);
    // Importing it again changes nothing and writes nothing.
    const hol::ImportResult again = hol::ImportIntoFile(path, reading);
    EXPECT_TRUE(again.unchanged);
    EXPECT_FALSE(again.created);
}

// What changed: days a notice adds, takes away or gives another mark, by the built-in schedule
// with the user's file before and after.
TEST_F(ImportOnDisk, SaysWhatChanged) {
    // One old day for each kind of change: 1 January is as in the notice and so isn't listed, 14
    // February is off here but worked in the notice, and 1 March is not in the notice at all. The
    // file's 2027 replaces the whole built-in 2027, which is why 5 to 13 February count as added
    // although the built-in data has them.
    Write(kOwnHeader +
          "year 2027 草稿\n"
          "2027-01-01 off 元旦\n"
          "2027-02-14 off 春节\n"
          "2027-03-01 off 春节\n" +
          kAfterOld2027);
    const hol::ImportResult result = hol::ImportIntoFile(path, Read("2027.txt"));
    ASSERT_FALSE(result.error) << *result.error;
    EXPECT_TRUE(result.replaced);
    const std::vector<std::string> lines = Described(result.changes);
    // Guards the indexes below. Lines between the fifth and the last aren't compared.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "added    2027-01-02..2027-01-03 off 元旦");
    EXPECT_EQ(lines[1], "added    2027-01-31 work 春节");
    EXPECT_EQ(lines[2], "added    2027-02-05..2027-02-13 off 春节");
    EXPECT_EQ(lines[3], "changed  2027-02-14 off 春节 -> work 春节");
    EXPECT_EQ(lines[4], "removed  2027-03-01 off 春节");
    EXPECT_EQ(lines.back(), "added    2027-10-09 work 国庆节");
    const std::string saved = Slurp(path);
    ExpectAround(saved, kOwnHeader, kAfterOld2027);
}

// A year after the notices had the law's statutory days only: they show as such in what changed.
TEST_F(ImportOnDisk, AYearOfTheLawsDaysOnlySaysSo) {
    const hol::NoticeReading reading = hol::ReadNotice(
        R"({"year":2028,"papers":[],"days":[{"name":"元旦","date":"2028-01-01","isOffDay":true},)"
        R"({"name":"元旦","date":"2028-01-02","isOffDay":true}]})",
        &hol::BuiltIn());
    ASSERT_TRUE(reading.ok());
    // The expected lines hold only while the built-in data has no notice for 2028. Once it has
    // one, the test stops here and not at a puzzling difference below.
    ASSERT_EQ(hol::BuiltIn().StatusOf(2028), hol::YearStatus::Statutory);
    const hol::ImportResult result = hol::ImportIntoFile(path, reading);
    ASSERT_FALSE(result.error) << *result.error;
    const std::vector<std::string> lines = Described(result.changes);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "changed  2028-01-01 statutory 元旦 -> off 元旦");
    EXPECT_EQ(lines[1], "added    2028-01-02 off 元旦");
    // A year in the file replaces the built-in year whole, so statutory days that the imported
    // list lacks are gone and reported as removed.
    EXPECT_EQ(lines[2], "removed  2028-01-25..2028-01-28 statutory 春节");
}

TEST_F(ImportOnDisk, AFailedWriteLeavesTheOldFileIntact) {
    const std::string old = kOwnHeader + kTaiwan;
    Write(old);
    // Acts as write(2) does on a full disk: -1 with errno set. The old text is written before
    // this, through a plain stream.
    platform::detail::SetWriteFunctionForTesting([](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    });
    const hol::ImportResult result = hol::ImportIntoFile(path, Read("2027.txt"));
    ASSERT_TRUE(result.error);
    // The system's own text for the errno has to reach the user, not just the news that saving
    // failed.
    EXPECT_NE(result.error->find("No space left"), std::string::npos) << *result.error;
    EXPECT_TRUE(result.changes.empty());
    EXPECT_EQ(Slurp(path), old);
    EXPECT_EQ(Listing(), std::vector<std::string>{"holidays.txt"});  // no temporary file left
}

TEST_F(ImportOnDisk, AReadOnlyDirectoryLeavesTheOldFileIntact) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
    const std::string old = kOwnHeader;
    Write(old);
    // Replaces the directory's permissions with read and search, so files in it can still be
    // opened but none created. The file's own permissions are untouched, so the expected error
    // shows that saving needs more than writing into the existing file.
    std::filesystem::permissions(
        dir / "cncal", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const hol::ImportResult result = hol::ImportIntoFile(path, Read("2027.txt"));
    ASSERT_TRUE(result.error);
    EXPECT_EQ(Slurp(path), old);
}

TEST_F(ImportOnDisk, RefusesWhatCannotBeImported) {
    // An amendment of a year neither the built-in data nor the file has.
    const hol::NoticeReading amendment = hol::ReadNotice(
        "国务院办公厅关于调整2031年劳动节假期安排的通知\n"
        "经国务院批准，现将调整2031年劳动节放假安排通知如下。\n"
        "一、2031年5月1日至5日放假调休，共5天。\n");
    // The notice itself reads well without a schedule; what is refused is the import, which finds
    // no 2031 to amend.
    ASSERT_TRUE(amendment.ok()) << hol::FormatRefusal(*amendment.refusal);
    const hol::ImportResult early = hol::ImportIntoFile(path, amendment);
    ASSERT_TRUE(early.error);
    EXPECT_NE(early.error->find("import that year's notice first"), std::string::npos)
        << *early.error;
    // The refusal comes before anything is created, so a failed first import leaves no empty file
    // behind.
    EXPECT_FALSE(std::filesystem::exists(path));

    // A file that is no text, and a directory where the file should be.
    Write(std::string("year 2027\0", 10));
    // The file is nine characters and a NUL, hence the length 10 given on both sides. It must come
    // back unchanged and not be overwritten with a fresh one.
    const hol::ImportResult binary = hol::ImportIntoFile(path, Read("2027.txt"));
    ASSERT_TRUE(binary.error);
    EXPECT_EQ(Slurp(path), std::string("year 2027\0", 10));
    // The file has to go first: a directory of the same name cannot be made while it exists.
    std::filesystem::remove(path);
    std::filesystem::create_directories(path);
    EXPECT_TRUE(hol::ImportIntoFile(path, Read("2027.txt")).error);
    EXPECT_TRUE(hol::ImportIntoFile("", Read("2027.txt")).error);
}

}  // namespace
