/*
 * Types point commands as text into a fake host and checks what comes back: the status message,
 * the point and line lists with their in-use flags, and the redraw count. Refused texts run as
 * tables on a fixture whose points have a gap at 2, and a snapshot taken before each text proves
 * that the model stayed as it was. The tests of accepted commands build a host of their own and
 * follow the lists from one command to the next. The messages are compared whole, so their wording
 * is part of what is pinned.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/ConvertError.h"
#include "tests/FakeProcedureHost.h"
#include "tests/ProcedureMessages.h"

namespace {

const std::string kError11 = "Ошибка11: попытка создания уже существующего элемента";
// Answers for numbers on both sides of the list: with five points, -1 gets it as well as 5.
const std::string kError13 =
    "Ошибка13: превышение индекса (процедура NewNumericPoint служит для создания точек, вместо удалённых)";
// The limit counts points, so the highest usable number is 20000.
const std::string kError37 = "Ошибка37: превышено максимальное количество точек (20001)";

// The ordinal goes into the middle of a Russian sentence and has to be in the genitive, as in
// "первого"; another case ending would fail the comparison.
std::string NewPointParam(const char* ordinal) {
  return std::string("Ошибка06: неверная запись ") + ordinal + " параметра в процедуре NewPoint";
}
std::string NewNumericParam(const char* ordinal) {
  return std::string("Ошибка07: неверная запись ") + ordinal + " параметра в процедуре NewNumericPoint";
}
std::string EditPointParam(const char* ordinal) {
  return std::string("Ошибка09: неверная запись ") + ordinal + " параметра в процедуре EditPoint";
}
// With a single parameter there is no ordinal to fill in. Empty brackets get this message too,
// since "deletepoint()" has the right number of commas, none, and fails only on the parameter.
const std::string kDeletePointParam = "Ошибка08: неверная запись единственного параметра в процедуре DeletePoint";

// The text as typed, and the complete status message it has to produce.
struct RefusedCase {
  std::string text;
  std::string message;
};

// Points 0 .. 4 with point 2 deleted; lines 0 (0-1) and 1 (3-4).
class PointProcedureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The count stays 5 after point 2 is removed, because a deleted point leaves its empty place
    // in the list. So 2 is a free number inside the list, while 5 is already outside it.
    host.AddPoints(5);
    host.RemovePoint(2);
    host.AddLine("0", "1");
    host.AddLine("3", "4");
  }

  // Every case is refused with its message, changes nothing and draws nothing.
  void ExpectRefused(const std::vector<RefusedCase>& cases) {
    for (const RefusedCase& c : cases) {
      SCOPED_TRACE(c.text);
      // Taken anew for each case, so a change is reported under the text that caused it and not
      // under those that follow.
      const ModelSnapshot before(host.model);
      EXPECT_EQ(host.Point(c.text), c.message);
      EXPECT_EQ(ModelSnapshot(host.model), before);
      // The counter is not reset between cases; one redraw would fail this case and those after
      // it, so look at the first trace reported.
      EXPECT_EQ(host.rebuilds, 0);
    }
  }

  FakeProcedureHost host;
};

// The codes come in rising order, and a text with several faults gets the lowest. For example
// "newpointx(1,2)" has a letter before the bracket and too few commas, and gets 03 rather than 04;
// "newpoint1,2,3" lacks both brackets and a comma, and gets 02. Moving one check ahead of another
// changes the message for such texts.
TEST_F(PointProcedureTest, FormatChecksInTheirOrder) {
  ExpectRefused({
      {"point(1,2,3,clred)", kError00},
      {"newpont(1,2,3,clred)", kError00},
      {"xnewpoint(1,2,3,clred)", kError01},
      {"xnewpoint(1,2,3)", kError01},  // before the comma check
      {"(newpoint(1,2,3,clred)", kError01},
      {"newpoint(1,2,3,clred", kError02},
      {"newpoint1,2,3,clred)", kError02},
      {"newpoint1,2,3", kError02},
      {"newpointx(1,2,3,clred)", kError03},
      {"newpointx(1,2)", kError03},  // before the comma check
      {"newpoint\t(1,2,3,clred)", kError03},  // only blanks are removed
      {"editpoint(1,2,3,4,newpoint)", kError03},  // "newpoint" is looked for first
      {"newpoint(1,2,3)", kError04},
      {"newpoint(1,2,3,clred,)", kError04},
      {"newnumericpoint(1,2,3,clred)", kError04},
      {"editpoint(1,2,3,clred)", kError04},
      {"deletepoint(1,2)", kError04},
      {"newpoint(1,2);", kError04},  // before the bracket check
      {"newpoint(1,2,3,clred);", kError05},
      {"newpoint(1,2,3,clred))", kError05},
      {"newpoint(1,2,3),clred)", kError05},
      {"deletepoint(1)x", kError05},
  });
}

// Parameters are checked from left to right and the first bad one is named: in
// "newpoint(1,y,z,red)" three are wrong and the second is reported. An empty parameter passes the
// comma count, so it is caught here. 2147483648 is one more than a signed 32-bit number holds and
// counts as badly written, not as a large value.
TEST_F(PointProcedureTest, ParameterChecksFirstFailureWins) {
  ExpectRefused({
      {"newpoint(1.5,2,3,clred)", NewPointParam("первого")},
      {"newpoint(,2,3,clred)", NewPointParam("первого")},
      {"newpoint(1,2,3,red)", NewPointParam("четвёртого")},
      {"newpoint(1,y,z,red)", NewPointParam("второго")},
      {"newpoint(1,2,2147483648,clred)", NewPointParam("третьего")},
      {"newpoint(1,2,3,)", NewPointParam("четвёртого")},
      {"newpoint(1,2,3,красный)", NewPointParam("четвёртого")},
      {"newnumericpoint(a,0,0,0,clred)", NewNumericParam("первого")},
      {"newnumericpoint(2,a,0,0,clred)", NewNumericParam("второго")},
      {"newnumericpoint(2,0,a,0,clred)", NewNumericParam("третьего")},
      {"newnumericpoint(2,0,0,a,clred)", NewNumericParam("четвёртого")},
      {"newnumericpoint(2,0,0,0,0)", NewNumericParam("пятого")},
      {"deletepoint()", kDeletePointParam},
      {"deletepoint(one)", kDeletePointParam},
      {"editpoint($,0,0,0,clred)", EditPointParam("первого")},
      {"editpoint(1,0x,0,0,clred)", EditPointParam("второго")},
      {"editpoint(1,0,--1,0,clred)", EditPointParam("третьего")},
      {"editpoint(1,0,0,1e3,clred)", EditPointParam("четвёртого")},
      {"editpoint(1,0,0,0,clredd)", EditPointParam("пятого")},
      // Commas before the "(" pass the comma count but leave the parameters short.
      {"editpoint,,,,ab(newnumericpoint)", NewNumericParam("первого")},
  });
}

// Each text has two faults. With its format put right, its number would be refused with kError11,
// kError13, kError12 or kError10, in the order of the rows, so these rows fail if a number is
// looked up before the whole text has been checked.
TEST_F(PointProcedureTest, FormatChecksComeBeforeTheNumberChecks) {
  ExpectRefused({
      {"newnumericpoint(3,0,0,0,red)", NewNumericParam("пятого")},     // 3 exists
      {"newnumericpoint(99,0,0,0,red)", NewNumericParam("пятого")},    // beyond the count
      {"editpoint(9,0,0,0,red)", EditPointParam("пятого")},            // 9 does not exist
      {"deletepoint(2", kError02},                                      // 2 does not exist
  });
}

// In the fixture 0, 1, 3 and 4 are in use. NewNumericPoint therefore accepts only 2: a number in
// use gets kError11, one outside 0 .. 4 gets kError13. EditPoint and DeletePoint need a number in
// use and have one message each for the rest, whether it is deleted, negative or too large.
// $ffffffff passes as a well-formed number and is refused for its value, unlike the decimal
// 2147483648 above.
TEST_F(PointProcedureTest, NumberChecks) {
  ExpectRefused({
      {"newnumericpoint(3,0,0,0,clred)", kError11},
      {"newnumericpoint(0,0,0,0,clred)", kError11},
      {"newnumericpoint(5,0,0,0,clred)", kError13},
      {"newnumericpoint(-1,0,0,0,clred)", kError13},
      {"newnumericpoint(20000,0,0,0,clred)", kError13},
      {"newnumericpoint(20001,0,0,0,clred)", kError13},
      {"newnumericpoint(2147483647,0,0,0,clred)", kError13},
      {"newnumericpoint($ffffffff,0,0,0,clred)", kError13},
      {"editpoint(9,0,0,0,clred)", kError12},
      {"editpoint(2,0,0,0,clred)", kError12},
      {"editpoint(-1,0,0,0,clred)", kError12},
      {"editpoint(20001,0,0,0,clred)", kError12},
      {"editpoint(-2147483648,0,0,0,clred)", kError12},
      {"deletepoint(2)", kError10},
      {"deletepoint(5)", kError10},
      {"deletepoint(-1)", kError10},
      {"deletepoint(20001)", kError10},
      {"deletepoint($7fffffff)", kError10},
  });
}

TEST_F(PointProcedureTest, ExistingNumberIsRefusedBeforeTheCountIsLookedAt) {
  // A flag set beyond the count (the flags alone decide existence).
  host.model.PointUsed.Set(7, true);
  // By its position 7 would get kError13, as 5 does in NumberChecks; kError11 shows that the flag
  // is read first.
  ExpectRefused({{"newnumericpoint(7,0,0,0,clred)", kError11}});
}

TEST(PointProcedure, NumberBeyondTheFlagTableIsRefusedEvenBelowTheCount) {
  // A list longer than the flag table can only come from outside the interpreters.
  FakeProcedureHost host;
  // Gives the list 20003 empty items, so 20001 is below the count and a comparison with the count
  // alone would let it through. Number 20000 is the last one with a flag; its flag is clear, so it
  // is treated like a deleted point and filled.
  host.model.PointList.Assign(std::vector<std::string>(kNumberCount + 2));
  const ModelSnapshot before(host.model);
  EXPECT_EQ(host.Point("newnumericpoint(20001,0,0,0,clred)"), kError13);
  EXPECT_EQ(ModelSnapshot(host.model), before);
  EXPECT_EQ(host.Point("newnumericpoint(20000,0,0,0,clred)"), kAccepted);
}

// Blanks and capitals are removed before parsing, so the stored colour is in small letters, but
// the edit field keeps the text as it was typed. The new point takes number 3, the count before
// the call.
TEST(PointProcedure, NewPointTypedWithBlanksAndCapitals) {
  FakeProcedureHost host;
  host.AddPoints(3);
  EXPECT_EQ(host.Point("NewPoint (10, -20, 30, ClRed)"), kAccepted);
  ASSERT_EQ(host.model.PointList.Count(), 4);
  EXPECT_EQ(host.model.PointList.Get(3), "3| X=10| Y=-20| Z=30| COL=clred");
  EXPECT_TRUE(host.model.PointUsed.Get(3));
  EXPECT_EQ(host.rebuilds, 1);
  EXPECT_EQ(host.edit1, "NewPoint (10, -20, 30, ClRed)");
}

// Numbers are checked but not converted: "$10", "+5" and "007" go into the item as they are.
// Blanks disappear even inside a number, so "0 07" becomes 007 and "$1 0" becomes $10. Code that
// reads an item back has to understand the same forms.
TEST(PointProcedure, ParametersAreStoredAsTypedAfterNormalising) {
  FakeProcedureHost host;
  EXPECT_EQ(host.Point("newpoint($10,+5,-0,clred)"), kAccepted);
  EXPECT_EQ(host.Point("NEWPOINT(+7, 0 07, $1 0, CLRED)"), kAccepted);
  EXPECT_EQ(host.Point("newpoint(0XfF,x1,-$ffffffff,ClMedGray)"), kAccepted);
  EXPECT_EQ(host.model.PointList.Get(0), "0| X=$10| Y=+5| Z=-0| COL=clred");
  EXPECT_EQ(host.model.PointList.Get(1), "1| X=+7| Y=007| Z=$10| COL=clred");
  EXPECT_EQ(host.model.PointList.Get(2), "2| X=0xff| Y=x1| Z=-$ffffffff| COL=clmedgray");
}

TEST(PointProcedure, EnterAgainCreatesTheNextPoint) {
  FakeProcedureHost host;
  EXPECT_EQ(host.Point("newpoint(1,2,3,clred)"), kAccepted);
  // Runs the procedure again on the text still in the field, without typing it anew.
  ApplyPointProcedure(host);
  EXPECT_EQ(host.status, kAccepted);
  ASSERT_EQ(host.model.PointList.Count(), 2);
  EXPECT_EQ(host.model.PointList.Get(1), "1| X=1| Y=2| Z=3| COL=clred");
  EXPECT_EQ(host.rebuilds, 2);
}

// The first NewPoint takes the gap and the second, finding none, is appended as 5. Deleting the
// last point is no exception: its place stays, so 4 is filled again before 5 is used.
TEST(PointProcedure, NewPointFillsTheLowestFreeNumber) {
  const struct {
    int deleted;
    std::vector<int> expectedNumbers;  // of two NewPoints in a row
  } cases[] = {{2, {2, 5}}, {0, {0, 5}}, {4, {4, 5}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deleted);
    FakeProcedureHost host;
    host.AddPoints(5);
    EXPECT_EQ(host.Point("deletepoint(" + std::to_string(c.deleted) + ")"), kAccepted);
    // Deleting empties the item without shortening the list; the position is the point's number,
    // and moving items up would renumber the points behind it.
    EXPECT_EQ(host.model.PointList.Count(), 5);
    EXPECT_EQ(host.model.PointList.Get(c.deleted), "");
    for (int expected : c.expectedNumbers) {
      EXPECT_EQ(host.Point("newpoint(9,9,9,clblue)"), kAccepted);
      EXPECT_EQ(host.model.PointList.Get(expected), std::to_string(expected) + "| X=9| Y=9| Z=9| COL=clblue");
      EXPECT_TRUE(host.model.PointUsed.Get(expected));
    }
    EXPECT_EQ(host.model.PointList.Count(), 6);
  }
}

TEST(PointProcedure, NewNumericPointRefillsADeletedNumber) {
  FakeProcedureHost host;
  host.AddPoints(5);
  host.RemovePoint(2);
  EXPECT_EQ(host.Point("newnumericpoint(02,1,-2,$3,clred)"), kAccepted);
  // The number is written anew in plain decimal, 02 becoming 2, while the coordinates keep the
  // form they were typed in.
  EXPECT_EQ(host.model.PointList.Get(2), "2| X=1| Y=-2| Z=$3| COL=clred");
  EXPECT_TRUE(host.model.PointUsed.Get(2));
  EXPECT_EQ(host.model.PointList.Count(), 5);
  // The number is in use again, so the same command is now refused.
  EXPECT_EQ(host.Point("newnumericpoint(2,0,0,0,clred)"), kError11);
}

// "$2" selects point 2 by its value, and the item then starts with a plain "2". The neighbouring
// item is read as well, to show that only the chosen one was replaced.
TEST(PointProcedure, EditPointReplacesTheItemWithThePlainNumber) {
  FakeProcedureHost host;
  host.AddPoints(3);
  EXPECT_EQ(host.Point("editpoint($2,+1,02,-3,ClYellow)"), kAccepted);
  EXPECT_EQ(host.model.PointList.Get(2), "2| X=+1| Y=02| Z=-3| COL=clyellow");
  EXPECT_TRUE(host.model.PointUsed.Get(2));
  EXPECT_EQ(host.model.PointList.Count(), 3);
  EXPECT_EQ(host.model.PointList.Get(1), "1| X=0| Y=0| Z=0| COL=clred");
}

// Line ends are compared as numbers: 003, $3 and +3 all mean point 3, while 13 and 30 only share
// the digit. A removed line leaves an empty item and a cleared flag, so the other lines keep their
// numbers and the count stays 8.
TEST(PointProcedure, DeletePointRemovesTheLinesThatUseItByValue) {
  FakeProcedureHost host;
  host.AddPoints(8);
  host.AddLine("3", "0");    // 0: ends in 3
  host.AddLine("0", "1");    // 1
  host.AddLine("1", "2");    // 2
  host.AddLine("2", "4");    // 3
  host.AddLine("4", "003");  // 4: ends in 3, written with zeros
  host.AddLine("$3", "+3");  // 5: both ends in 3
  host.AddLine("7", "7");    // 6
  host.AddLine("13", "30");  // 7: digits of 3, other values
  // Leaves an empty item in the middle of the list, which the search for point 3 has to pass over,
  // as it has no ends to read.
  host.RemoveLine(1);
  // Copied beforehand, so the comparison below does not depend on how the host writes a line item.
  const std::vector<std::string> kept = {host.model.LineList.Get(2), host.model.LineList.Get(3),
                                         host.model.LineList.Get(6), host.model.LineList.Get(7)};

  EXPECT_EQ(host.Point("deletepoint(3)"), kAccepted);
  EXPECT_EQ(host.model.PointList.Get(3), "");
  EXPECT_FALSE(host.model.PointUsed.Get(3));
  ASSERT_EQ(host.model.LineList.Count(), 8);
  for (int removed : {0, 4, 5}) {
    EXPECT_EQ(host.model.LineList.Get(removed), "") << removed;
    EXPECT_FALSE(host.model.LineUsed.Get(removed)) << removed;
  }
  EXPECT_EQ(host.model.LineList.Get(2), kept[0]);
  EXPECT_EQ(host.model.LineList.Get(3), kept[1]);
  EXPECT_EQ(host.model.LineList.Get(6), kept[2]);
  EXPECT_EQ(host.model.LineList.Get(7), kept[3]);

  // P1=007 goes with point 7.
  host.RemoveLine(7);
  host.model.LineList.Set(7, "7| P1=007| P2=1| COL=clred");
  host.model.LineUsed.Set(7, true);
  EXPECT_EQ(host.Point("deletepoint(7)"), kAccepted);
  EXPECT_EQ(host.model.LineList.Get(6), "");
  EXPECT_EQ(host.model.LineList.Get(7), "");

  // The freed line numbers go to the next new lines, lowest first.
  EXPECT_EQ(host.Line("newline(0,1,clred)"), kAccepted);
  EXPECT_EQ(host.model.LineList.Get(0), "0| P1=0| P2=1| COL=clred");
  EXPECT_EQ(host.Line("newline(0,1,clred)"), kAccepted);
  EXPECT_EQ(host.model.LineList.Get(1), "1| P1=0| P2=1| COL=clred");
}

TEST(PointProcedure, DeletePointStopsAtALineWhoseEndIsNoNumber) {
  FakeProcedureHost host;
  host.AddPoints(4);
  host.AddLine("3", "0");
  host.AddLine("1", "bad");
  host.AddLine("3", "1");
  // Caught by hand instead of with EXPECT_THROW because the text carried by the error is checked
  // as well.
  try {
    host.Point("deletepoint(3)");
    FAIL() << "no ConvertError";
  } catch (const ConvertError& error) {
    EXPECT_EQ(error.Text(), "bad");
  }
  // The point and the lines before the damaged item are already gone.
  EXPECT_FALSE(host.model.PointUsed.Get(3));
  EXPECT_EQ(host.model.LineList.Get(0), "");
  EXPECT_FALSE(host.model.LineUsed.Get(0));
  EXPECT_TRUE(host.model.LineUsed.Get(2));
  // The exception leaves before a message is set or a redraw is asked for.
  EXPECT_EQ(host.status, "untouched");
  EXPECT_EQ(host.rebuilds, 0);
}

TEST(PointProcedure, CompilativeModeChangesTheListsButDoesNotRedraw) {
  FakeProcedureHost host;
  host.interpretative = false;
  EXPECT_EQ(host.Point("newpoint(1,2,3,clred)"), kAccepted);
  EXPECT_EQ(host.Point("editpoint(0,4,5,6,clred)"), kAccepted);
  EXPECT_EQ(host.model.PointList.Get(0), "0| X=4| Y=5| Z=6| COL=clred");
  EXPECT_EQ(host.rebuilds, 0);
}

// A text of blanks alone is empty once they are removed, and gives an empty status instead of
// kError00. A tab stays in the text and so reaches the check of the procedure name.
TEST(PointProcedure, EmptyTextClearsTheStatusLine) {
  for (const char* text : {"", " ", "     "}) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    FakeProcedureHost host;
    host.AddPoints(2);
    const ModelSnapshot before(host.model);
    EXPECT_EQ(host.Point(text), "");
    EXPECT_EQ(ModelSnapshot(host.model), before);
    EXPECT_EQ(host.rebuilds, 0);
  }
  FakeProcedureHost host;
  EXPECT_EQ(host.Point("\t"), kError00);  // a tab is not a blank
}

// The search for a free number comes last, so a wrong colour or a missing bracket is still
// reported while the list is full.
TEST(PointProcedure, AllNumbersInUseRefusesNewPointAfterTheOtherChecks) {
  FakeProcedureHost host;
  FakeProcedureHost::FillAll(host.model.PointList, host.model.PointUsed);
  const ModelSnapshot before(host.model);
  EXPECT_EQ(host.Point("newpoint(1,2,3,clred)"), kError37);
  EXPECT_EQ(host.Point("newpoint(1,2,3,red)"), NewPointParam("четвёртого"));
  EXPECT_EQ(host.Point("newpoint(1,2,3,clred"), kError02);
  EXPECT_EQ(ModelSnapshot(host.model), before);
  EXPECT_EQ(host.rebuilds, 0);

  // With one number freed the last point fits again.
  EXPECT_EQ(host.Point("deletepoint(20000)"), kAccepted);
  // The list still has its full length here, because deletion keeps the place. Full therefore
  // means that no number is free, not that the list has reached its greatest length.
  EXPECT_EQ(host.Point("newpoint(1,2,3,clred)"), kAccepted);
  EXPECT_EQ(host.model.PointList.Get(kMaxNumber), "20000| X=1| Y=2| Z=3| COL=clred");
  EXPECT_EQ(host.model.PointList.Count(), kNumberCount);
}

}  // namespace
