/*
 * Pins down how TextFile reads and writes text: items split at commas and line ends, whole lines,
 * numbers, one-byte characters, and the moment when output reaches the disk. The fixture puts raw
 * bytes in a folder of its own and reads them back without TextFile, so reading and writing can be
 * checked apart. A file opened for output has to be closed before its new content can be looked
 * at.
 */
#include "platform/files.h"
#include "testfolder.h"
#include "platform/textcodec.h"
#include "paramname.h"

#include <QFile>
#include <QTemporaryDir>

#include <limits>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::fileErrorKindOf;
using testing_support::TestFolder;

namespace {

class TextFileTest : public ::testing::Test {
protected:
  QString path() const { return folder.path("fichier.txt"); }
  void put(const QByteArray& bytes) const { folder.write("fichier.txt", bytes); }
  QByteArray content() const { return folder.read("fichier.txt"); }

  // Declared before dir, which is built from folder.root(): members are initialised in this order,
  // so swapping the two would use a folder not yet constructed.
  TestFolder folder;
  QDir dir{folder.root()};
};

} // namespace

// ---- the item reader -------------------------------------------------------

struct ItemCase {
  const char* name;
  QByteArray bytes;
  QStringList items;  // everything read until eof()
};

void PrintTo(const ItemCase& c, std::ostream* os) { *os << c.name; }

class ItemReader : public TextFileTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(ItemReader, ReadsItemsUntilTheEnd) {
  put(GetParam().bytes);
  TextFile in(path(), TextFile::Mode::Input);
  QStringList items;
  // The cap of 20 ends the loop should eof() never turn true; the longest list expected here has
  // four items, so a runaway read still fails the comparison.
  while (!in.eof() && items.size() < 20)
    items.append(in.readItem());
  EXPECT_EQ(items, GetParam().items);
}

// A line end right after a comma belongs to that comma: "a,\r\nb" gives a and b with nothing
// between. Two commas in a row, or an empty line inside the file, do give an empty item, while an
// empty last line gives none. Blanks around an item are dropped unless quoted, and what follows a
// closing quote is skipped up to the next comma or line end.
INSTANTIATE_TEST_SUITE_P(Cases, ItemReader, ::testing::Values(
    ItemCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
    ItemCase{"Lf", "a\nb\n", {"a", "b"}},
    ItemCase{"NoFinalLineEnd", "a\r\nb", {"a", "b"}},
    ItemCase{"Commas", "a,b,c\r\nd\r\n", {"a", "b", "c", "d"}},
    ItemCase{"CommaBeforeCrLf", "a,\r\nb\r\n", {"a", "b"}},
    ItemCase{"CommaBeforeLf", "a,\nb", {"a", "b"}},
    ItemCase{"EmptyLineIsOneItem", "a\r\n\r\nb\r\n", {"a", "", "b"}},
    ItemCase{"EmptyItemBetweenCommas", "a,,b\r\n", {"a", "", "b"}},
    ItemCase{"BlanksAroundDropped", "  \t a \t ,  b c  \r\n", {"a", "b c"}},
    ItemCase{"NumbersLoseTheirBlanks", " 1 \r\n-2 \r\n", {"1", "-2"}},
    ItemCase{"QuotedKeepsCommasAndBlanks", "\" a, b \",c\r\n", {" a, b ", "c"}},
    ItemCase{"AfterClosingQuoteSkipped", "\"ab\"cd,e\r\n", {"ab", "e"}},
    ItemCase{"UnclosedQuoteEndsWithItsLine", "\"ab\r\ncd\r\n", {"ab", "cd"}},
    ItemCase{"FinalEmptyLineIsNoItem", "a\r\n\r\n", {"a"}},
    ItemCase{"LoneCrIsText", "a\rb\r\n", {"a\rb"}},
    ItemCase{"EmptyFile", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextFileTest, ReadingPastTheEndThrows) {
  put("RESULT\xa3\r\nPRADUNE\r\n");
  TextFile in(path(), TextFile::Mode::Input);
  EXPECT_EQ(in.readItem(), QString::fromUtf8("RESULT£"));
  EXPECT_EQ(in.readItem(), "PRADUNE");
  EXPECT_TRUE(in.eof());
  EXPECT_EQ(fileErrorKindOf([&] { in.readItem(); }), FileErrorKind::PastEnd);
  EXPECT_EQ(fileErrorKindOf([&] { in.readLine(); }), FileErrorKind::PastEnd);
}

TEST_F(TextFileTest, AFileOfOneEmptyLineIsAtItsEndYetReadsOneEmptyLine) {
  put("\r\n");
  TextFile in(path(), TextFile::Mode::Input);
  // eof() answers for items: only an empty last line is left, which is no item, so it says true.
  // readLine() still finds that line and returns it once.
  EXPECT_TRUE(in.eof());
  EXPECT_EQ(in.readLine(), "");
  EXPECT_EQ(fileErrorKindOf([&] { in.readLine(); }), FileErrorKind::PastEnd);
}

TEST_F(TextFileTest, LinesKeepTheirCommasAndFollowItems) {
  put("a, b ,c\r\nx,y z\nfin");
  TextFile in(path(), TextFile::Mode::Input);
  EXPECT_EQ(in.readLine(), "a, b ,c");
  EXPECT_EQ(in.readItem(), "x");
  // readItem() took the comma after x with it, so the rest of the line starts at y and the two
  // readers can be mixed.
  EXPECT_EQ(in.readLine(), "y z");
  EXPECT_EQ(in.readLine(), "fin");
  EXPECT_TRUE(in.eof());
}

// ---- numbers ---------------------------------------------------------------

struct NumberCase {
  double value;
  QByteArray line;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.value; }

class WrittenNumber : public TextFileTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(WrittenNumber, HasBlanksAroundAndReadsBack) {
  TextFile out(path(), TextFile::Mode::Output);
  out.printNumber(GetParam().value);
  out.close();
  EXPECT_EQ(content(), GetParam().line);
  TextFile in(path(), TextFile::Mode::Input);
  EXPECT_DOUBLE_EQ(in.readNumber(), GetParam().value);
}

// A number starts with a sign place, blank unless negative, and ends with one blank. The zero
// before the point is left out, so 0.5 becomes " .5 " and -0.25 becomes "-.25 ".
INSTANTIATE_TEST_SUITE_P(Cases, WrittenNumber, ::testing::Values(
    NumberCase{1, " 1 \r\n"}, NumberCase{-2, "-2 \r\n"}, NumberCase{0, " 0 \r\n"},
    NumberCase{1.5, " 1.5 \r\n"}, NumberCase{0.5, " .5 \r\n"}, NumberCase{-0.25, "-.25 \r\n"},
    NumberCase{123456, " 123456 \r\n"}, NumberCase{1e20, " 1E+20 \r\n"}),
                         testing_support::ParamName());

TEST(NumberText, IsTheSignedForm) {
  EXPECT_EQ(numberText(3), " 3");
  EXPECT_EQ(numberText(-2), "-2");
  EXPECT_EQ(numberText(1.5), " 1.5");
  EXPECT_EQ(numberText(-0.0), " 0");
  // Seven significant digits: 1/3 keeps .3333333, while 12345678 has eight digits, so it is
  // rounded to 1.234568 and takes the exponent form.
  EXPECT_EQ(numberText(1.0f / 3, 7), " .3333333");
  EXPECT_EQ(numberText(12345678.0f, 7), " 1.234568E+07");
}

TEST_F(TextFileTest, AnItemReadAsANumberTakesItsLeadingNumber) {
  // Reading stops where the number cannot go on: "2e" has no exponent digits and gives 2, "7 8"
  // gives 7, and a text with no digit gives 0 instead of an error.
  const std::pair<QByteArray, double> cases[] = {
      {"", 0}, {"abc", 0}, {"12abc", 12}, {"-3.5", -3.5}, {".5", 0.5}, {"+4", 4},
      {"1E3", 1000}, {"2e", 2}, {"-", 0}, {".", 0}, {"7 8", 7}};
  QByteArray bytes;
  for (const auto& [text, value] : cases)
    bytes += text + "\r\n";
  put(bytes);
  TextFile in(path(), TextFile::Mode::Input);
  for (const auto& [text, value] : cases)
    EXPECT_DOUBLE_EQ(in.readNumber(), value) << text.constData();
}

TEST_F(TextFileTest, AnItemReadAsAWholeNumberRoundsAndStaysWithinRange) {
  // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Values beyond int, even 1E999
  // which overflows a double, stop at the nearest limit.
  const std::pair<QByteArray, int> cases[] = {
      {"12", 12}, {"2.5", 2}, {"3.5", 4}, {"-1.5", -2}, {"x", 0},
      {"4.44444e+34", std::numeric_limits<int>::max()}, {"-1E99", std::numeric_limits<int>::min()},
      {"1E999", std::numeric_limits<int>::max()}};
  QByteArray bytes;
  for (const auto& [text, value] : cases)
    bytes += text + "\r\n";
  put(bytes);
  TextFile in(path(), TextFile::Mode::Input);
  for (const auto& [text, value] : cases)
    EXPECT_EQ(in.readInteger(), value) << text.constData();
  put("70000\r\n-70000\r\n-32768\r\n");
  TextFile court(path(), TextFile::Mode::Input);
  EXPECT_EQ(court.readInteger16(), 32767);
  EXPECT_EQ(court.readInteger16(), -32768);
  EXPECT_EQ(court.readInteger16(), -32768);
}

// ---- bytes on disk ---------------------------------------------------------

TEST_F(TextFileTest, PoundAndEveryFrenchLetterAreOneByteOnDisk) {
  const QString text = QString::fromUtf8("RESULT£ àâäçéèêëîïôöùûüÿœæ ÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸŒÆ «€»");
  TextFile out(path(), TextFile::Mode::Output);
  out.printLine(text);
  out.close();
  const QByteArray bytes = content();
  EXPECT_EQ(bytes.size(), text.size() + 2);
  EXPECT_EQ(bytes, toCp1252(text) + "\r\n");
  // RESULT fills positions 0 to 5, so the pound sign stands at 6.
  EXPECT_EQ(static_cast<unsigned char>(bytes.at(6)), 0xA3);
  TextFile in(path(), TextFile::Mode::Input);
  EXPECT_EQ(in.readLine(), text);
}

// ---- writing ---------------------------------------------------------------

TEST_F(TextFileTest, OutputReplacesTheFileOnlyAtClose) {
  put("ancien\r\n");
  {
    // The block ends without close(), so the line printed in it must be dropped with the object.
    TextFile abandoned(path(), TextFile::Mode::Output);
    abandoned.printLine("moitié");
  }
  EXPECT_EQ(content(), "ancien\r\n") << "a file never closed leaves the old content";
  TextFile out(path(), TextFile::Mode::Output);
  out.printLine("nouveau");
  out.printLine();
  EXPECT_EQ(content(), "ancien\r\n");
  out.close();
  EXPECT_EQ(content(), "nouveau\r\n\r\n");
}

TEST_F(TextFileTest, AppendAddsAtTheEndAndCreatesAMissingFile) {
  TextFile first(path(), TextFile::Mode::Append);
  first.printLine("RESULT");
  first.close();
  TextFile second(path(), TextFile::Mode::Append);
  second.printLine("PRADUNE");
  second.close();
  EXPECT_EQ(content(), "RESULT\r\nPRADUNE\r\n");
}

TEST_F(TextFileTest, BadOpensAndWrongModesFail) {
  // The order counts: the first case needs fichier.txt to be missing, and a later one creates it
  // through put(). The output opened between them is never closed, so it leaves no file.
  const std::pair<FileErrorKind, std::function<void()>> cases[] = {
      {FileErrorKind::NotFound, [&] { TextFile(path(), TextFile::Mode::Input); }},
      {FileErrorKind::NotFound, [&] { TextFile(dir.filePath("absent/x.txt"), TextFile::Mode::Output); }},
      {FileErrorKind::NotFound, [&] { TextFile(dir.filePath("absent/x.txt"), TextFile::Mode::Append); }},
      {FileErrorKind::Access, [&] { TextFile(dir.path(), TextFile::Mode::Output); }},
      {FileErrorKind::Access, [&] { TextFile(dir.path(), TextFile::Mode::Input); }},
      {FileErrorKind::Access, [&] { TextFile(path(), TextFile::Mode::Output).readItem(); }},
      {FileErrorKind::Access, [&] {
         put("x\r\n");
         TextFile(path(), TextFile::Mode::Input).printLine("y");
       }},
      {FileErrorKind::Access, [&] {
         TextFile closed(path(), TextFile::Mode::Output);
         closed.close();
         closed.printLine("y");
       }},
  };
  for (const auto& [kind, action] : cases)
    EXPECT_EQ(fileErrorKindOf(action), kind);
}
