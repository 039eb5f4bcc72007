// Points and segments as procedure text: the text a copy writes, and the reading of a
// pasted text with the interpreters' checks and messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ConvertError.h"
#include "model/CopyPaste.h"
#include "model/ItemText.h"

namespace {

// Appends an item and sets its used flag under the same number. The count is read before Append,
// since that is the index the new item gets. An empty item stands for a free number, so its flag
// becomes false.
void AddPoint(WireModel& model, const std::string& item) {
  const int n = model.PointList.Count();
  model.PointList.Append(item);
  model.PointUsed.Set(n, !item.empty());
}
// Keeps LineList and LineUsed in step in the same way.
void AddLine(WireModel& model, const std::string& item) {
  const int n = model.LineList.Count();
  model.LineList.Append(item);
  model.LineUsed.Set(n, !item.empty());
}

TEST(CopyText, WritesThePointsFromZeroAndTheSegmentsBetweenThemByTheirPlaces) {
  WireModel model;
  AddPoint(model, "0| X=1| Y=2| Z=3| COL=clwhite");
  AddPoint(model, "");
  // Covers the spellings that a copy turns into plain decimal: +7 becomes 7, $10 is hexadecimal
  // and becomes 16, and -0 becomes 0.
  AddPoint(model, "2| X=+7| Y=$10| Z=-0| COL=clred");
  AddPoint(model, "3| X=-2147483648| Y=0| Z=2147483647| COL=ClSkyBlue");
  // Ends are written as places in the list of copied points, not as numbers in the model. With
  // points 2 and 3 copied, point 2 has place 0 and point 3 has place 1, so P1=3, P2=2 gives
  // NewLine(1,0).
  AddLine(model, "0| P1=3| P2=2| COL=clgreen");
  AddLine(model, "1| P1=0| P2=2| COL=clblue");
  // 003 is read as the number 3, so both ends fall on place 1. Segment 1 above is not in the
  // copied list; its end 0 has no place among points 2 and 3.
  AddLine(model, "2| P1=003| P2=3| COL=clyellow");

  // Values in plain decimal, the colour as the item holds it.
  EXPECT_EQ(CopyText(model, std::vector<int>{2, 3}, std::vector<int>{0, 2}),
            "NewPoint(7,16,0,clred)\n"
            "NewPoint(-2147483648,0,2147483647,ClSkyBlue)\n"
            "NewLine(1,0,clgreen)\n"
            "NewLine(1,1,clyellow)\n");
  EXPECT_EQ(CopyText(model, std::vector<int>{0}, std::vector<int>{}), "NewPoint(1,2,3,clwhite)\n");
  EXPECT_EQ(CopyText(model, std::vector<int>{}, std::vector<int>{}), "");
}

TEST(CopyText, AnItemThatHoldsNoNumberFailsBeforeAnythingIsWritten) {
  WireModel model;
  AddPoint(model, "0| X=1| Y=2| Z=3| COL=clwhite");
  AddPoint(model, "1| X=1| Y=oops| Z=3| COL=clwhite");
  AddLine(model, "0| P1=0| P2=oops| COL=clred");
  // Point 0 is sound and point 1 is not, so the exception must replace the whole result instead of
  // leaving a text with the first point only.
  EXPECT_THROW(CopyText(model, std::vector<int>{0, 1}, std::vector<int>{}), ConvertError);
  // Here the point is sound and the failure comes from an end of the segment.
  EXPECT_THROW(CopyText(model, std::vector<int>{0}, std::vector<int>{0}), ConvertError);
}

// Procedure names match in any letter case, spaces around parameters are dropped, and blank lines
// and both kinds of line end are accepted. A false result means that the text was read; otherwise
// the result holds the refusal.
TEST(ReadPastedText, ReadsNewPointAndNewLineAsTheInterpretersDo) {
  PastedItems items;
  const std::string text =
      "  newpoint ( +7 , 007 , $10 , ClRed )\r\n"
      "\r\n"
      "   \n"
      "NEWLINE(1,0,clWhite)\n"
      "NewPoint(-1,-2,-3,clmedgray)\n"
      "NewLine(0,1,clred)";
  // Numbered after the ends of lists of 5 points and 2 segments.
  ASSERT_FALSE(ReadPastedText(text, 5, 2, items));
  // The counts passed in become the numbers of the first new items, so the caller can tell where
  // the pasted part begins.
  EXPECT_EQ(items.firstPoint, 5);
  EXPECT_EQ(items.firstLine, 2);
  // Coordinates stay as typed, so +7, 007 and $10 are not turned into plain decimal, while the
  // colour is put in lower case. A segment's ends are shifted by the first point's number:
  // NEWLINE(1,0) becomes P1=1+5=6 and P2=0+5=5.
  EXPECT_EQ(items.points, (std::vector<std::string>{"5| X=+7| Y=007| Z=$10| COL=clred", "6| X=-1| Y=-2| Z=-3| COL=clmedgray"}));
  // A segment may name a point that a later line of the text brings.
  EXPECT_EQ(items.lines, (std::vector<std::string>{"2| P1=6| P2=5| COL=clwhite", "3| P1=5| P2=6| COL=clred"}));
}

// The lines a copy writes are read the short way; each must read as the interpreters
// read it, also where one character more sends it the long way.
TEST(ReadPastedText, TheFormACopyWritesReadsAsEveryOtherForm) {
  const struct {
    const char* plain;
    const char* other;
  } cases[] = {
      {"NewPoint(1,-2,300000000,clred)", "newpoint(1, -2,300000000,clred)"},
      {"newpoint(0,-0,007,clskyblue)", "NEWPOINT(0,-0,007,ClSkyBlue)"},
      {"NewPoint(999999999,-999999999,0,clwhite)", "NewPoint( 999999999,-999999999,0,clwhite)"},
      {"NewPoint(1,2,3,clred)", "NewPoint(1,2,3,clred)\r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plain);
    PastedItems plain, other;
    ASSERT_FALSE(ReadPastedText(std::string(c.plain) + "\nNewLine(0,0,clred)", 0, 0, plain));
    // The added segment line differs in case and spaces too, so both procedures are compared in
    // two forms. For the last pair, the carriage return joins the line feed added here into one
    // line end.
    ASSERT_FALSE(ReadPastedText(std::string(c.other) + "\nnewline( 0,0 ,clred)", 0, 0, other));
    EXPECT_EQ(plain.points, other.points);
    EXPECT_EQ(plain.lines, other.lines);
  }
  // Beyond nine digits, or beyond the whole numbers, the interpreters decide.
  PastedItems items;
  // Each value has ten digits and still fits in 32 bits, including both limits, so the line must
  // be accepted.
  ASSERT_FALSE(ReadPastedText("NewPoint(2147483647,-2147483648,1234567890,clred)", 0, 0, items));
  EXPECT_EQ(items.points[0], "0| X=2147483647| Y=-2147483648| Z=1234567890| COL=clred");
  // One above the largest 32-bit value is refused, not wrapped round to a negative number.
  const auto refusal = ReadPastedText("NewPoint(2147483648,0,0,clred)", 0, 0, items);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->Message(), "Вставка невозможна: строка 1: Ошибка06: неверная запись первого параметра в процедуре NewPoint");
}

TEST(ReadPastedText, RefusesTheFirstLineThatDoesNotReadWithItsReason) {
  struct Case {
    const char* name;
    std::string text;
    int pointCount, lineCount;  // of the lists the text is pasted into
    const char* message;
  };
  const Case cases[] = {
      {"a wrong comma", "NewPoint(1,2,3,clred)\nNewPoint(1,2,3)\n", 0, 0,
       "Вставка невозможна: строка 2: Ошибка04: неверная постановка запятых в процедуре"},
      {"a bad coordinate", "\n\nNewPoint(1.5,2,3,clred)", 0, 0,
       "Вставка невозможна: строка 3: Ошибка06: неверная запись первого параметра в процедуре NewPoint"},
      {"a bad colour of a segment", "NewPoint(0,0,0,clred)\nNewLine(0,0,red)", 0, 0,
       "Вставка невозможна: строка 2: Ошибка14: неверная запись третьего параметра в процедуре NewLine"},
      {"no procedure", "hello", 0, 0, "Вставка невозможна: строка 1: Ошибка00: процедура записана неверно"},
      {"text after the procedure", "NewPoint(0,0,0,clred);", 0, 0,
       "Вставка невозможна: строка 1: Ошибка05: неправильная постановка закрывающей скобки или дополнительная "
       "ненужная запись в конце процедуры"},
      {"a tab is no blank", "\tNewPoint(0,0,0,clred)", 0, 0,
       "Вставка невозможна: строка 1: Ошибка01: неверная запись процедуры"},
      {"another procedure", "NewPoint(0,0,0,clred)\nEditPoint(0,1,1,1,clred)", 0, 0,
       "Вставка невозможна: строка 2: вставляются только процедуры NewPoint и NewLine"},
      {"a deletion", "DeleteLine(0)", 0, 0,
       "Вставка невозможна: строка 1: вставляются только процедуры NewPoint и NewLine"},
      {"a numbered point", "NewNumericPoint(0,1,1,1,clred)", 0, 0,
       "Вставка невозможна: строка 1: вставляются только процедуры NewPoint и NewLine"},
      {"a first end beyond the text's points", "NewPoint(0,0,0,clred)\nNewLine(1,0,clred)", 0,
       0, "Вставка невозможна: строка 2: Ошибка17 : точка, указанная в первом параметре, не существует"},
      {"a negative second end", "NewPoint(0,0,0,clred)\nNewLine(0,-1,clred)", 0, 0,
       "Вставка невозможна: строка 2: Ошибка17 : точка, указанная во втором параметре, не существует"},
      {"ends are checked after every line has read", "NewLine(0,5,clred)\nNewPoint(0,0)", 0, 0,
       "Вставка невозможна: строка 2: Ошибка04: неверная постановка запятых в процедуре"},
      {"nothing at all", "", 0, 0,
       "Вставка невозможна: в буфере обмена нет процедур NewPoint и NewLine"},
      {"blank lines only", " \r\n\n  ", 0, 0,
       "Вставка невозможна: в буфере обмена нет процедур NewPoint и NewLine"},
      {"more points than room", "NewPoint(0,0,0,clred)\nNewPoint(1,0,0,clred)\nbad", kMaxNumber, 0,
       "Ошибка37: превышено максимальное количество точек (20001)"},
      {"more segments than room", "NewPoint(0,0,0,clred)\nNewLine(0,0,clred)\nNewLine(0,0,clred)", 0, kMaxNumber,
       "Ошибка38: превышено максимальное количество линий (20001)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PastedItems items;
    const auto refusal = ReadPastedText(c.text, c.pointCount, c.lineCount, items);
    // ASSERT leaves the test here if the text was accepted, because the next line reads the
    // message through the refusal.
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Message(), c.message);
  }
}

TEST(AppendPasted, PutsThePointsAfterTheEndAndTheSegmentsOnTheirNewNumbers) {
  WireModel model;
  AddPoint(model, "0| X=1| Y=2| Z=3| COL=clwhite");
  AddPoint(model, "");  // a free number stays free
  AddLine(model, "0| P1=0| P2=0| COL=clwhite");
  PastedItems items;
  // The counts must come from the model that receives the items, with no change in between,
  // because the numbers are already written into the item texts. Here they are 2 and 1; the free
  // point counts too.
  ASSERT_FALSE(ReadPastedText("NewPoint(5,6,7,clred)\nNewPoint(+1,0,0,clblue)\nNewLine(1,0,clgreen)",
                              model.PointList.Count(), model.LineList.Count(), items));
  // The items are handed over by move, so they are not read again after this call.
  AppendPasted(model, std::move(items));
  // The new points take numbers 2 and 3 and do not fill the free number 1. NewLine(1,0) therefore
  // joins points 3 and 2.
  EXPECT_EQ(model.PointList.Items(),
            (std::vector<std::string>{"0| X=1| Y=2| Z=3| COL=clwhite", "", "2| X=5| Y=6| Z=7| COL=clred",
                                      "3| X=+1| Y=0| Z=0| COL=clblue"}));
  EXPECT_EQ(model.LineList.Items(),
            (std::vector<std::string>{"0| P1=0| P2=0| COL=clwhite", "1| P1=3| P2=2| COL=clgreen"}));
  // The flags must agree with the lists: the free number stays unused, and each appended item is
  // marked as used.
  EXPECT_FALSE(model.PointUsed.Get(1));
  EXPECT_TRUE(model.PointUsed.Get(2) && model.PointUsed.Get(3) && model.LineUsed.Get(1));
}

// What a copy writes, pasted into an empty model, gives the same items.
TEST(AppendPasted, ACopyPastedIntoAnEmptyModelGivesTheSameItems) {
  WireModel from;
  // Equal items are possible only because the values are already plain decimal and the colours
  // lower case; a +7 would come back as 7. Point 3, for example, gets X 30, Y -3 and Z 0.
  for (int i = 0; i < 5; ++i)
    AddPoint(from, PointItemText(i, std::to_string(i * 10), std::to_string(-i), "0", i % 2 ? "clred" : "clteal"));
  AddLine(from, "0| P1=0| P2=4| COL=clgreen");
  AddLine(from, "1| P1=3| P2=1| COL=clwhite");
  const std::vector<int> points = {0, 1, 2, 3, 4};
  const std::vector<int> lines = {0, 1};
  PastedItems items;
  // All points are copied in order from 0 and pasted at 0, so each place equals the old number and
  // the ends of the segments do not change.
  ASSERT_FALSE(ReadPastedText(CopyText(from, points, lines), 0, 0, items));
  WireModel to;
  AppendPasted(to, std::move(items));
  EXPECT_EQ(to.PointList.Items(), from.PointList.Items());
  EXPECT_EQ(to.LineList.Items(), from.LineList.Items());
}

}  // namespace
