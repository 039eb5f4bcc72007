// `orvanta measure` and `orvanta info`: the lines of the measurement window and of
// the model information, and how the commands end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "tests/ProjectFileTestSupport.h"
#include "tests/qt/CommandTestSupport.h"

namespace {

class MeasureCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    // Points 0, 1 and 2 form a right angle at 0, and the one segment joins 0 and 1. The empty
    // fourth point entry is what the information command counts as a deleted point.
    WriteBytes(project,
               ProjectFileBytes({"0| X=0| Y=0| Z=0| COL=clred", "1| X=5| Y=-5| Z=0| COL=clred",
                                 "2| X=0| Y=0| Z=5| COL=clred", ""},
                                {"0| P1=0| P2=1| COL=clwhite"}));
  }

  TempDir dir;
  // Members are initialized in declaration order, so dir must stay above project, which takes its
  // path from it.
  const std::string project = dir.File("p.txt");
};

TEST_F(MeasureCommands, MeasurePrintsTheLinesOfTheWindow) {
  Outcome outcome = Orvanta({"measure", project, "0", "1"});
  EXPECT_EQ(outcome.status, kExitSuccess) << outcome.err;
  // The differences are 5, -5 and 0, so the distance is √(25 + 25) = 5√2.
  EXPECT_EQ(outcome.out, "Точка A: 0 (0, 0, 0)\nТочка B: 1 (5, -5, 0)\n|AB| = 5√2 ≈ 7,071\nΔX = 5, ΔY = -5, ΔZ = 0\n");
  EXPECT_EQ(outcome.err, "");
  // "--" ends the options. With A=1, B=0 and C=2, the sides from B are (5, -5, 0) and (0, 0, 5);
  // their product is 0, hence 90°, and the area is 5√2 · 5 / 2.
  outcome = Orvanta({"measure", "--", project, "1", "0", "2"});
  EXPECT_EQ(outcome.status, kExitSuccess) << outcome.err;
  EXPECT_NE(outcome.out.find("\n∠ABC = 90°\ncos ∠ABC = 0\nS(ABC) = 25√2/2 ≈ 17,678\n"), std::string::npos)
      << outcome.out;
}

TEST_F(MeasureCommands, InfoPrintsTheModelInformation) {
  const Outcome outcome = Orvanta({"info", project});
  EXPECT_EQ(outcome.status, kExitSuccess) << outcome.err;
  // Only the text before the subproject line is compared, so later lines can change without
  // breaking this check.
  EXPECT_EQ(outcome.out.substr(0, outcome.out.find("Подпроектов")),
            "Точек: 3\nОтрезков: 1\nУдалено точек: 1, отрезков: 0\n");
  EXPECT_NE(outcome.out.find("\nСумма длин отрезков: 5√2 ≈ 7,071\n"), std::string::npos) << outcome.out;
}

TEST_F(MeasureCommands, EndAsTheOtherCommands) {
  // A wrong number of arguments ends with the usage status; a missing point or unreadable file
  // ends with the failure status. Measuring takes two to four points, so one and five are both
  // refused.
  const struct {
    std::vector<std::string> args;
    int status;
    std::string said;  // a part of standard error
  } cases[] = {
      {{"measure", project, "0", "3"}, kExitFailure, "p.txt: Точка B: нет такой точки"},
      {{"measure", project, "x", "1", "9"}, kExitFailure, "Точка C: нет такой точки"},
      {{"measure", dir.File("none.txt"), "0", "1"}, kExitFailure, "Ошибка21"},
      {{"measure", project, "0"}, kExitUsage, "от двух до четырёх номеров точек"},
      {{"measure", project, "0", "1", "2", "0", "1"}, kExitUsage, "от двух до четырёх номеров точек"},
      // A point's text may begin with "-".
      {{"measure", project, "-1", "0"}, kExitFailure, "Точка A: нет такой точки"},
      {{"info", dir.File("none.txt")}, kExitFailure, "Ошибка21"},
      {{"info"}, kExitUsage, "укажите один файл проекта"},
      {{"info", project, project}, kExitUsage, "укажите один файл проекта"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.size() > 1 ? c.args[0] + " " + c.args.back() : c.args[0]);
    const Outcome outcome = Orvanta(c.args);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_NE(outcome.err.find(c.said), std::string::npos) << outcome.err;
  }
  // A missing point does not stop the command: A and C are both reported, and the existing B still
  // gets its coordinates on standard output.
  const Outcome failed = Orvanta({"measure", project, "x", "1", "9"});
  EXPECT_NE(failed.err.find("Точка A: нет такой точки"), std::string::npos) << "every missing point is said";
  EXPECT_NE(failed.out.find("Точка B: 1 (5, -5, 0)\nТочка C: нет такой точки\n"), std::string::npos);
}

TEST(CommandHelp, ListsMeasureAndInfo) {
  const Outcome outcome = Orvanta({"--help"});
  EXPECT_NE(outcome.out.find("orvanta measure ФАЙЛ A B [C [D]]"), std::string::npos);
  EXPECT_NE(outcome.out.find("orvanta info ФАЙЛ"), std::string::npos);
}

}  // namespace
