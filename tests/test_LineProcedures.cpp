/*
 * Feeds typed procedure texts to a fake host and checks the returned message, the line list with
 * its in-use flags, and the number of rebuilds. Refused texts go through one helper on a shared
 * fixture, which demands that a refusal leaves the model equal to its snapshot. Accepted texts run
 * on a host of their own and are compared with the exact stored item. Many refused texts carry two
 * faults at once, so together they fix the order of the checks: format, parameters, existence, and
 * last of all the search for a free number.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/FakeProcedureHost.h"
#include "tests/ProcedureMessages.h"

namespace {

// The messages are compared whole, so the blank before the colon in the texts of error 17 counts,
// as does its absence in the others.
const std::string kError15 = "Ошибка15: неверная запись единственного параметра в процедуре DeleteLine";
const std::string kFirstPointMissing = "Ошибка17 : точка, указанная в первом параметре, не существует";
const std::string kSecondPointMissing = "Ошибка17 : точка, указанная во втором параметре, не существует";
const std::string kThirdPointMissing = "Ошибка17 : точка, указанная в третьем параметре, не существует";
// The limit is a count: the numbers run from 0 to 20000, which makes 20001 lines.
const std::string kError38 = "Ошибка38: превышено максимальное количество линий (20001)";

// The ordinal goes in front of "параметра" unchanged, so callers pass it already in the genitive,
// as in "первого".
std::string NewLineParam(const char* ordinal) {
  return std::string("Ошибка14: неверная запись ") + ordinal + " параметра в процедуре NewLine";
}
std::string EditLineParam(const char* ordinal) {
  return std::string("Ошибка16: неверная запись ") + ordinal + " параметра в процедуре EditLine";
}

// The text as typed, and the complete message it must bring back.
struct RefusedCase {
  std::string text;
  std::string message;
};

// Points 0 .. 4 without 2 and point 7 missing; lines 0 (0-1), 1 (1-3) and a deleted 2.
class LineProcedureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.AddPoints(5);
    host.RemovePoint(2);
    host.AddLine("0", "1");
    host.AddLine("1", "3");
    host.AddLine("3", "4");
    host.RemoveLine(2);
  }

  // Runs all cases on the one fixture model. This works only because a refusal may change nothing;
  // after a failure the later cases may start from a different model.
  void ExpectRefused(const std::vector<RefusedCase>& cases) {
    for (const RefusedCase& c : cases) {
      SCOPED_TRACE(c.text);
      // Taken anew for each case, so a text that does change the model is caught at its own entry.
      const ModelSnapshot before(host.model);
      EXPECT_EQ(host.Line(c.text), c.message);
      EXPECT_EQ(ModelSnapshot(host.model), before);
      EXPECT_EQ(host.rebuilds, 0);
    }
  }

  FakeProcedureHost host;
};

// Texts with two faults show which check comes first: "xnewline(0,3)" has a wrong start and too
// few parameters, and the start is reported. Length matters too. "editlinexx" has ten letters like
// "deleteline", so its bracket stands where that procedure's would and the text gets as far as the
// parameter check. In "editline(0,0,3,newline)" the bracket comes after eight letters, not the
// seven of "newline".
TEST_F(LineProcedureTest, FormatChecksInTheirOrder) {
  ExpectRefused({
      {"line(0,3,clwhite)", kError00},
      {"newpoint(0,3,clwhite)", kError00},  // point procedures are not line procedures
      {"xnewline(0,3,clwhite)", kError01},
      {"xnewline(0,3)", kError01},
      {"newline(0,3,clwhite", kError02},
      {"newline0,3,clwhite)", kError02},
      {"newlinex(0,3,clwhite)", kError03},
      {"editline(0,0,3,newline)", kError03},  // "newline" is looked for first
      {"editlinexx(deleteline)", kError15},   // "deleteline" before "editline"
      {"newline(0,3)", kError04},
      {"deleteline(0,1)", kError04},
      {"editline(0,0,clred)", kError04},
      {"newline(0,3);", kError04},
      {"newline(0,3,clwhite);", kError05},
      {"deleteline(0)(", kError05},
  });
}

// Every text here has the right number of commas, so the format checks let it pass. An empty
// parameter still counts as one: "deleteline()" fails on its parameter and not on the count, and
// "newline(,,)" names the first of its three empty ones.
TEST_F(LineProcedureTest, ParameterChecksFirstFailureWins) {
  ExpectRefused({
      {"newline(a,3,clwhite)", NewLineParam("первого")},
      {"newline(0,3.0,clwhite)", NewLineParam("второго")},
      {"newline(0,3,white)", NewLineParam("третьего")},
      {"newline(,,)", NewLineParam("первого")},
      {"deleteline()", kError15},
      {"deleteline(-)", kError15},
      {"editline(x,0,3,clred)", EditLineParam("первого")},
      {"editline(0,$g,3,clred)", EditLineParam("второго")},
      {"editline(0,0,,clred)", EditLineParam("третьего")},
      {"editline(0,0,3,clre)", EditLineParam("четвёртого")},
  });
}

// Each text names a point or line that does not exist and has a fault in its form as well; the
// fault in form must be the one reported.
TEST_F(LineProcedureTest, FormatChecksComeBeforeTheExistenceChecks) {
  ExpectRefused({
      {"newline(7,0,red)", NewLineParam("третьего")},
      {"editline(9,7,7,red)", EditLineParam("четвёртого")},
      {"deleteline(2", kError02},
  });
}

// Numbers that were deleted, never used, negative or beyond 20000 all get the same message as long
// as they read as whole numbers. So the lookup has to bear the full 32-bit range, and "$ffffffff"
// too, without reaching outside the tables. Where both points are missing, the first one is named.
TEST_F(LineProcedureTest, ExistenceChecks) {
  ExpectRefused({
      {"newline(0,7,clwhite)", kSecondPointMissing},
      {"newline(7,0,clwhite)", kFirstPointMissing},
      {"newline(7,7,clwhite)", kFirstPointMissing},
      {"newline(2,0,clwhite)", kFirstPointMissing},
      {"newline(-1,0,clwhite)", kFirstPointMissing},
      {"newline(0,20001,clwhite)", kSecondPointMissing},
      {"newline(0,$ffffffff,clwhite)", kSecondPointMissing},
      {"editline(5,0,3,clred)", kError12},
      {"editline(2,0,3,clred)", kError12},
      {"editline(2,7,7,clred)", kError12},  // the line is looked at before the points
      {"editline(-1,0,3,clred)", kError12},
      {"editline(20001,0,3,clred)", kError12},
      {"editline(0,0,9,clred)", kThirdPointMissing},
      {"editline(0,9,0,clred)", kSecondPointMissing},
      {"editline(0,9,9,clred)", kSecondPointMissing},
      {"editline(0,0,-2147483648,clred)", kThirdPointMissing},
      {"deleteline(2)", kError10},
      {"deleteline(3)", kError10},
      {"deleteline(-1)", kError10},
      {"deleteline(20001)", kError10},
      {"deleteline(2147483647)", kError10},
  });
}

// Blanks and capitals in the typed text are accepted, but the stored item has neither.
TEST(LineProcedure, NewLineTakesTheLowestFreeNumber) {
  FakeProcedureHost host;
  host.AddPoints(4);
  EXPECT_EQ(host.Line("NewLine (0, 3, ClWhite)"), kAccepted);
  ASSERT_EQ(host.model.LineList.Count(), 1);
  EXPECT_EQ(host.model.LineList.Get(0), "0| P1=0| P2=3| COL=clwhite");
  EXPECT_TRUE(host.model.LineUsed.Get(0));
  EXPECT_EQ(host.rebuilds, 1);

  // Enter again: a second, identical line at the next number.
  ApplyLineProcedure(host);
  EXPECT_EQ(host.status, kAccepted);
  EXPECT_EQ(host.model.LineList.Get(1), "1| P1=0| P2=3| COL=clwhite");
  EXPECT_EQ(host.rebuilds, 2);
}

// Only the case is changed before storing: "X1" becomes "x1", while "+0", "03" and "$3" stay as
// they are. Whoever reads an item must therefore convert its numbers and cannot compare them as
// text.
TEST(LineProcedure, ParametersAreStoredAsTyped) {
  FakeProcedureHost host;
  host.AddPoints(4);
  EXPECT_EQ(host.Line("newline(+0,03,clred)"), kAccepted);
  EXPECT_EQ(host.Line("newline(0,0,clred)"), kAccepted);  // a line from a point to itself
  EXPECT_EQ(host.Line("newline($3,X1,CLAQUA)"), kAccepted);
  EXPECT_EQ(host.model.LineList.Get(0), "0| P1=+0| P2=03| COL=clred");
  EXPECT_EQ(host.model.LineList.Get(1), "1| P1=0| P2=0| COL=clred");
  EXPECT_EQ(host.model.LineList.Get(2), "2| P1=$3| P2=x1| COL=claqua");
}

TEST(LineProcedure, DeleteLineFreesItsNumberAndLeavesThePoints) {
  FakeProcedureHost host;
  host.AddPoints(4);
  for (int n = 0; n < 4; ++n) host.AddLine(std::to_string(n), "0");
  const ModelSnapshot pointsBefore(host.model);
  EXPECT_EQ(host.Line("deleteline(1)"), kAccepted);
  // A deleted line leaves an empty item in its place. The count stays at 4 and the later lines
  // keep their numbers, which are also their positions in the list.
  EXPECT_EQ(host.model.LineList.Get(1), "");
  EXPECT_FALSE(host.model.LineUsed.Get(1));
  EXPECT_EQ(host.model.LineList.Count(), 4);
  EXPECT_EQ(host.model.PointList.Items(), pointsBefore.points);
  EXPECT_EQ(host.Line("deleteline(1)"), kError10);

  // The gap at 1 is filled first. With 0 to 3 in use again, the next line is appended as number 4.
  EXPECT_EQ(host.Line("newline(2,3,clred)"), kAccepted);
  EXPECT_EQ(host.model.LineList.Get(1), "1| P1=2| P2=3| COL=clred");
  EXPECT_EQ(host.Line("newline(2,3,clred)"), kAccepted);
  EXPECT_EQ(host.model.LineList.Get(4), "4| P1=2| P2=3| COL=clred");
}

TEST(LineProcedure, EditLineReplacesTheItemWithThePlainNumber) {
  FakeProcedureHost host;
  host.AddPoints(4);
  host.AddLine("0", "1");
  host.AddLine("1", "2");
  // The line number is converted and written plainly, "0x1" as 1, because it must match the
  // position in the list. The point parameters keep their typed form, hence "+0" in the item.
  EXPECT_EQ(host.Line("editline(0x1,3,+0,ClLime)"), kAccepted);
  EXPECT_EQ(host.model.LineList.Get(1), "1| P1=3| P2=+0| COL=cllime");
  EXPECT_TRUE(host.model.LineUsed.Get(1));
  EXPECT_EQ(host.model.LineList.Get(0), "0| P1=0| P2=1| COL=clwhite");
}

// With interpretative switched off the procedures still do their work on the model; only the
// rebuild is left out.
TEST(LineProcedure, CompilativeModeChangesTheListButDoesNotRedraw) {
  FakeProcedureHost host;
  host.interpretative = false;
  host.AddPoints(2);
  EXPECT_EQ(host.Line("newline(0,1,clred)"), kAccepted);
  EXPECT_EQ(host.Line("deleteline(0)"), kAccepted);
  EXPECT_EQ(host.model.LineList.Get(0), "");
  EXPECT_EQ(host.rebuilds, 0);
}

// Blanks alone count as no text at all: the answer is an empty status and not one of the format
// errors.
TEST(LineProcedure, EmptyTextClearsTheStatusLine) {
  FakeProcedureHost host;
  host.AddPoints(2);
  host.edit1 = "newpoint(1,2,3,clred)";  // the other edit is not read
  EXPECT_EQ(host.Line("   "), "");
  EXPECT_EQ(host.model.LineList.Count(), 0);
  EXPECT_EQ(host.model.PointList.Count(), 2);
  EXPECT_EQ(host.rebuilds, 0);
}

// A full table is reported only for a text that is otherwise correct, so a missing point or a bad
// colour still wins over error 38.
TEST(LineProcedure, AllNumbersInUseRefusesNewLineAfterTheOtherChecks) {
  FakeProcedureHost host;
  host.AddPoints(2);
  FakeProcedureHost::FillAll(host.model.LineList, host.model.LineUsed);
  const ModelSnapshot before(host.model);
  EXPECT_EQ(host.Line("newline(0,1,clred)"), kError38);
  EXPECT_EQ(host.Line("newline(0,5,clred)"), kSecondPointMissing);
  EXPECT_EQ(host.Line("newline(0,1,red)"), NewLineParam("третьего"));
  EXPECT_EQ(ModelSnapshot(host.model), before);
  EXPECT_EQ(host.rebuilds, 0);

  // Freeing 20000 leaves it as the only free number, so the next line must land there. This shows
  // that the highest number itself is usable.
  EXPECT_EQ(host.Line("deleteline(20000)"), kAccepted);
  EXPECT_EQ(host.Line("newline(0,1,clred)"), kAccepted);
  EXPECT_EQ(host.model.LineList.Get(kMaxNumber), "20000| P1=0| P2=1| COL=clred");
}

}  // namespace
