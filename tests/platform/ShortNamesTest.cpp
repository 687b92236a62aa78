// Own 8.3 names, aliases of long names, and the files of a folder found by either.
#include "platform/ShortNames.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/DeviceError.h"
#include "platform/FileSystem.h"
#include "tests/platform/ScratchFolder.h"

namespace veldris::platform {
namespace {

using ShortNamesFolderTest = testing::ScratchFolderTest;

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// One host name and the short name it already is, or nothing when it would need an alias.
struct OwnCase {
    std::string hostName;
    std::optional<std::string> own;
};

// Letter case does not matter, but blanks, a second dot, a trailing dot, an extension over three
// characters, an empty name part or a byte beyond ASCII rule a name out.
TEST(OwnShortName, IsTheEightDotThreeNameInCapitalsOrNothing) {
    const std::vector<OwnCase> cases = {
        {"HOUSE.PIK", "HOUSE.PIK"},
        {"house.pik", "HOUSE.PIK"},
        {"A+B.PIK", "A+B.PIK"},
        {"PHOTO-~1.PIK", "PHOTO-~1.PIK"},
        {"README", "README"},
        {"photo-of-house.pik", std::nullopt},
        {"MY PIC.PIK", std::nullopt},
        {"notes.", std::nullopt},
        {"A.B.PIK", std::nullopt},
        {"HOUSE.PIKS", std::nullopt},
        {"caf\xc3\xa9.pik", std::nullopt},
        {".PIK", std::nullopt},
        {"", std::nullopt},
    };
    for (const OwnCase& c : cases) EXPECT_EQ(ownShortName(c.hostName), c.own) << c.hostName;
}

// A host name and the parts its alias is built from, or nothing when it can have no alias.
struct BasisCase {
    std::string hostName;
    std::optional<AliasBasis> basis;
};

// Only the last dot separates the extension; earlier ones vanish, as in "my.house.pik". There is
// no basis when the name starts with a dot, when nothing but blanks stands before the extension,
// or when the extension is over three characters. A "+" becomes "_" here although a name that is
// already short may keep it.
TEST(AliasBasis, DropsBlanksAndDotsAndReplacesWhatAShortNameCannotHold) {
    const std::vector<BasisCase> cases = {
        {"photo-of-house.pik", AliasBasis{"PHOTO-OF-HOUSE", "PIK"}},
        {"my photo.pik", AliasBasis{"MYPHOTO", "PIK"}},
        {"my.house.pik", AliasBasis{"MYHOUSE", "PIK"}},
        {"a+b=c[1];d,e.pik", AliasBasis{"A_B_C_1__D_E", "PIK"}},
        // One "_" for each character beyond ASCII, however many bytes it takes.
        {"caf\xc3\xa9 \xe2\x82\xac.pik", AliasBasis{"CAF__", "PIK"}},
        {"tab\there.pik", AliasBasis{"TAB_HERE", "PIK"}},
        {"Makefile-long", AliasBasis{"MAKEFILE-LONG", ""}},
        {"house.p k", AliasBasis{"HOUSE", "PK"}},
        {".hidden.pik", std::nullopt},
        {"photo.jpeg", std::nullopt},
        {"  .pik", std::nullopt},
        {"...pik", std::nullopt},
    };
    for (const BasisCase& c : cases) EXPECT_EQ(aliasBasis(c.hostName), c.basis) << c.hostName;
}

// The "~" and the digits count towards the eight characters. Number 1 leaves six letters, 10
// leaves five and 999999 leaves one; 1000000 would leave none, so there is no alias.
TEST(AliasName, CutsTheNamePartSoThatTheNumberFitsEightCharacters) {
    const AliasBasis photo{"PHOTO-OF-HOUSE", "PIK"};
    EXPECT_EQ(aliasName(photo, 1), "PHOTO-~1.PIK");
    EXPECT_EQ(aliasName(photo, 9), "PHOTO-~9.PIK");
    EXPECT_EQ(aliasName(photo, 10), "PHOTO~10.PIK");
    EXPECT_EQ(aliasName(photo, 123), "PHOT~123.PIK");
    EXPECT_EQ(aliasName(photo, 999999), "P~999999.PIK");
    EXPECT_EQ(aliasName(photo, 1000000), std::nullopt);
    // A short name part is not padded, and an empty extension brings no dot.
    EXPECT_EQ(aliasName(AliasBasis{"AB", ""}, 1), "AB~1");
    // Every alias is a name the file rules take back as it is.
    for (const int number : {1, 9, 10, 99, 100, 999999})
        EXPECT_EQ(normalizeFileName(*aliasName(photo, number)), *aliasName(photo, number)) << number;
}

// The true marks each entry as a file; folders carry false and get no alias.
std::vector<FolderEntry> filesNamed(const std::vector<std::string>& names) {
    std::vector<FolderEntry> entries;
    for (const std::string& name : names) entries.push_back({name, true});
    return entries;
}

TEST(ShortNameTable, AliasesAreUniqueAndNeverTakeAnOwnName) {
    // Eleven long names alike in their first six characters, and real files holding the first
    // alias and the tenth, whose name part is cut to five characters.
    std::vector<std::string> names = {"PHOTO-~1.PIK", "PHOTO~10.PIK", "photox-long.pik"};
    // The names for a to h take numbers 2 to 9, because 1 is a real file's name. The name for i
    // skips 10 for the same reason and gets 11, so j gets 12 and k gets 13.
    for (char c = 'a'; c <= 'k'; ++c) names.push_back(std::string("photo-of-") + c + ".pik");
    const ShortNameTable table(filesNamed(names));

    EXPECT_EQ(table.shortNameOf("PHOTO-~1.PIK"), "PHOTO-~1.PIK");
    EXPECT_EQ(table.shortNameOf("photo-of-a.pik"), "PHOTO-~2.PIK");
    EXPECT_EQ(table.shortNameOf("photo-of-h.pik"), "PHOTO-~9.PIK");
    EXPECT_EQ(table.shortNameOf("photo-of-i.pik"), "PHOTO~11.PIK");
    EXPECT_EQ(table.shortNameOf("photo-of-k.pik"), "PHOTO~13.PIK");
    // Its first six characters are PHOTOX, so it shares no alias with the others and starts at 1.
    EXPECT_EQ(table.shortNameOf("photox-long.pik"), "PHOTOX~1.PIK");
    EXPECT_EQ(table.hostNameOf("PHOTO~12.PIK"), "photo-of-j.pik");
    EXPECT_EQ(table.hostNameOf("PHOTO~10.PIK"), "PHOTO~10.PIK");

    const std::vector<std::string> listed = table.fileShortNames();
    EXPECT_EQ(listed.size(), names.size());
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), names.size());
    // Each listed name must lead to a host file and back to itself, which would fail if two files
    // shared a name.
    for (const std::string& name : listed) EXPECT_EQ(table.shortNameOf(*table.hostNameOf(name)), name);
}

// "photo-of-garden.pik" sorts before "photo-of-house.pik", so it gets number 1 from either
// listing.
TEST(ShortNameTable, TheNumbersFollowTheNamesInByteOrderWhateverOrderTheFolderGives) {
    const ShortNameTable one(filesNamed({"photo-of-house.pik", "photo-of-garden.pik"}));
    const ShortNameTable other(filesNamed({"photo-of-garden.pik", "photo-of-house.pik"}));
    for (const ShortNameTable* table : {&one, &other}) {
        EXPECT_EQ(table->shortNameOf("photo-of-garden.pik"), "PHOTO-~1.PIK");
        EXPECT_EQ(table->shortNameOf("photo-of-house.pik"), "PHOTO-~2.PIK");
    }
}

// All three spellings give HOUSE.PIK as their own name, but only one file can answer to it. The
// other two are numbered in byte order, where "House.Pik" comes before "house.pik" because
// capitals sort first.
TEST(ShortNameTable, OfTwoSpellingsOfOneNameTheCapitalsKeepItAndTheOtherGetsAnAlias) {
    const ShortNameTable table(filesNamed({"house.pik", "House.Pik", "HOUSE.PIK"}));
    EXPECT_EQ(table.hostNameOf("HOUSE.PIK"), "HOUSE.PIK");
    EXPECT_EQ(table.shortNameOf("House.Pik"), "HOUSE~1.PIK");
    EXPECT_EQ(table.shortNameOf("house.pik"), "HOUSE~2.PIK");
}

// The second constructor argument hands over the aliases given earlier. They are honoured before
// new files are numbered, but a real file's own name overrides them.
TEST(ShortNameTable, KeptAliasesStayWithTheirFilesAndNewFilesTakeTheLowestFreeNumber) {
    const ShortNameTable first(filesNamed({"photo-of-house.pik"}));
    ASSERT_EQ(first.shortNameOf("photo-of-house.pik"), "PHOTO-~1.PIK");
    // A file sorting before it arrives: it must not take over the alias already given.
    const ShortNameTable later(filesNamed({"photo-of-apple.pik", "photo-of-house.pik"}), first.aliases());
    EXPECT_EQ(later.shortNameOf("photo-of-house.pik"), "PHOTO-~1.PIK");
    EXPECT_EQ(later.shortNameOf("photo-of-apple.pik"), "PHOTO-~2.PIK");
    // A file of that very name, made since, has it by right; the long file moves on.
    const ShortNameTable taken(filesNamed({"PHOTO-~1.PIK", "photo-of-house.pik"}), first.aliases());
    EXPECT_EQ(taken.hostNameOf("PHOTO-~1.PIK"), "PHOTO-~1.PIK");
    EXPECT_EQ(taken.shortNameOf("photo-of-house.pik"), "PHOTO-~2.PIK");
}

// The folder's own name is found, so no alias can collide with it, but the list of short names
// holds files only.
TEST(ShortNameTable, FoldersKeepTheirOwnNamesButGetNoAlias) {
    const ShortNameTable table({{"PICTURES.PIK", false}, {"long-folder.pik", false}, {"long-file.pik", true}});
    EXPECT_EQ(table.hostNameOf("PICTURES.PIK"), "PICTURES.PIK");
    EXPECT_EQ(table.shortNameOf("long-folder.pik"), std::nullopt);
    EXPECT_EQ(table.fileShortNames(), std::vector<std::string>{"LONG-F~1.PIK"});
}

TEST_F(ShortNamesFolderTest, EveryFileCommandFindsALongNamedFileByItsAlias) {
    put("photo-of-house.pik", "old");
    FileSystem files;
    EXPECT_EQ(files.listMatching(".PIK"), std::vector<std::string>{"PHOTO-~1.PIK"});
    EXPECT_EQ(files.shortNameOf("photo-of-house.pik"), "PHOTO-~1.PIK");
    EXPECT_TRUE(files.exists("photo-~1.pik"));
    EXPECT_EQ(files.fileLength("PHOTO-~1.PIK"), 3u);
    EXPECT_EQ(files.readWhole("PHOTO-~1.PIK"), bytesOf("old"));
    // The offset counts from 0, and a request past the end returns what is there: 5 bytes from
    // offset 1 of "old" give "ld".
    EXPECT_EQ(files.readPart("PHOTO-~1.PIK", 1, 5), bytesOf("ld"));

    files.writeWhole("PHOTO-~1.PIK", bytesOf("new!"));
    // Writing through the alias must replace the long-named file, not create a second one called
    // PHOTO-~1.PIK.
    EXPECT_EQ(entries(), std::set<std::string>{"photo-of-house.pik"});
    EXPECT_EQ(contents("photo-of-house.pik"), "new!");
    files.writeLines("PHOTO-~1.PIK", {"a"});
    EXPECT_EQ(contents("photo-of-house.pik"), "a\r\n");
    EXPECT_EQ(files.readLines("PHOTO-~1.PIK", 4096), std::vector<std::string>{"a"});
    // Record 1 of length 4 covers the first four bytes, so it overwrites the three bytes of the
    // line and extends the file by one. The record file is a temporary, gone before the contents
    // are read.
    files.openRecordFile("PHOTO-~1.PIK", 4).write(1, "rec!");
    EXPECT_EQ(contents("photo-of-house.pik"), "rec!");
    EXPECT_EQ(entries(), std::set<std::string>{"photo-of-house.pik"});

    files.deleteFile("PHOTO-~1.PIK");
    EXPECT_TRUE(entries().empty());
}

TEST_F(ShortNamesFolderTest, AnAliasStaysWithItsFileWhileTheProgramRuns) {
    put("photo-of-house.pik", "house");
    FileSystem files;
    // This first question gives the alias, so it must come before the second file arrives.
    // Otherwise "photo-of-apple.pik", which sorts first, would get number 1.
    ASSERT_EQ(files.shortNameOf("photo-of-house.pik"), "PHOTO-~1.PIK");
    put("photo-of-apple.pik", "apple");
    EXPECT_EQ(files.readWhole("PHOTO-~1.PIK"), bytesOf("house"));
    EXPECT_EQ(files.readWhole("PHOTO-~2.PIK"), bytesOf("apple"));
    // A fresh start numbers the folder in name order.
    EXPECT_EQ(FileSystem().readWhole("PHOTO-~1.PIK"), bytesOf("apple"));
}

TEST_F(ShortNamesFolderTest, ShortNameOfAMissingOrUnnamableFileSaysWhy) {
    put(".hidden.pik", "x");
    FileSystem files;
    // A name that is already short needs no file behind it: it comes back in capitals even though
    // the folder has no such file.
    EXPECT_EQ(files.shortNameOf("NEW.PIK"), "NEW.PIK");
    EXPECT_EQ(files.shortNameOf("new.pik"), "NEW.PIK");
    // Returns the number of the device error raised, or 0 when none was.
    auto numberOf = [&](const std::string& name) {
        try {
            files.shortNameOf(name);
        } catch (const DeviceError& failure) {
            return failure.number();
        }
        return 0;
    };
    // A long name has a short one only through its file, so a missing file is an error here. The
    // hidden file does exist but can have no alias, which gives a different error and also keeps
    // it out of the listing.
    EXPECT_EQ(numberOf("missing-long-name.pik"), error::FileNotFound);
    EXPECT_EQ(numberOf(".hidden.pik"), error::BadFileName);
    EXPECT_TRUE(files.listMatching(".PIK").empty());
}

}  // namespace
}  // namespace veldris::platform
