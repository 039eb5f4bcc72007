// The model's history on its own: what a step keeps, what it costs, how the lists
// are told when it is taken back, and the limit of the whole.
#include "model/ModelHistory.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/FakeProcedureHost.h"

namespace {

// Counts what a list tells its view.
class ChangeCounter : public ItemList::Observer {
 public:
  // Assigning {} to the counter zeroes the four counts while the object stays at its address, so a
  // list that was given this observer keeps a valid pointer to it.
  int changed = 0, appended = 0, removed = 0, resets = 0;
  void ItemChanged(int) override { ++changed; }
  void ItemAppended(int) override { ++appended; }
  void ItemsRemoved(int) override { ++removed; }
  void ItemsReset() override { ++resets; }
};

// Y, Z and the colour are the same for each text; the number and X alone tell entries and steps
// apart. The long constants make a text about 50 characters, so PointText(5, 100005) has 49, and
// that length sets the byte counts the limit tests rely on.
std::string PointText(int n, int x) {
  return std::to_string(n) + "| X=" + std::to_string(x) + "| Y=-1234567| Z=7654321| COL=clmedgray";
}

// The largest model but one point: 20000 points and 20001 lines, so that one more
// point can be made.
void FillLargest(WireModel& model) {
  std::vector<std::string> points, lines;
  // Numbers 0 to 19999 are taken here and 20000 stays free, which is the place that newpoint needs
  // in the first test.
  for (int n = 0; n < kNumberCount - 1; ++n) {
    points.push_back(PointText(n, n));
    model.PointUsed.Set(n, true);
  }
  for (int n = 0; n < kNumberCount; ++n) {
    lines.push_back(std::to_string(n) + "| P1=" + std::to_string(n % 19000) + "| P2=" + std::to_string(n % 19000 + 7) +
                    "| COL=clwhite");
    model.LineUsed.Set(n, true);
  }
  model.PointList.Assign(std::move(points));
  model.LineList.Assign(std::move(lines));
}

// Whole copies, compared member by member by the defaulted operator, so that a check of undo does
// not lean on anything the history itself has stored.
struct Snapshot {
  std::vector<std::string> points, lines, groups;
  std::vector<int> pointFlags, lineFlags;
  bool operator==(const Snapshot&) const = default;
};
Snapshot Take(const WireModel& m) {
  Snapshot s{m.PointList.Items(), m.LineList.Items(), m.GroupList.Items(), {}, {}};
  // The flags are read for every number and not just up to the end of the lists, so a flag left
  // set behind a shortened list makes two snapshots differ.
  for (int n = 0; n < kNumberCount; ++n) {
    s.pointFlags.push_back(m.PointUsed.Get(n));
    s.lineFlags.push_back(m.LineUsed.Get(n));
  }
  return s;
}

TEST(ModelHistory, OneProcedureAtTheLargestModelCostsAFewHundredBytes) {
  FakeProcedureHost host;
  FillLargest(host.model);
  ModelHistory history(host.model);
  ChangeCounter points;
  host.model.PointList.AddObserver(&points);
  for (const char* procedure : {"newpoint(1,2,3,clred)", "editpoint(7,1,2,3,clred)", "deletepoint(19999)"}) {
    SCOPED_TRACE(procedure);
    const std::size_t before = history.BytesUsed();
    const Snapshot was = Take(host.model);
    ASSERT_EQ(host.Point(procedure), "Процедура принята");
    const Snapshot is = Take(host.model);
    history.EndAction();
    EXPECT_LT(history.BytesUsed() - before, 1024u);
    points = {};
    history.Undo();
    EXPECT_TRUE(Take(host.model) == was);
    history.Redo();
    EXPECT_TRUE(Take(host.model) == is);
    // Item by item, as a procedure changes the list: no reset of the whole.
    EXPECT_EQ(points.resets, 0);
    EXPECT_LE(points.changed + points.appended + points.removed, 4);
  }
  host.model.PointList.RemoveObserver(&points);
}

TEST(ModelHistory, ManyLargeStepsStayUnderTheLimitAndTheNewestStillUndo) {
  WireModel model;
  FillLargest(model);
  ModelHistory history(model);
  std::vector<Snapshot> kept;
  constexpr int kSteps = 40;
  for (int step = 1; step <= kSteps; ++step) {
    // X names both the step and the point, since n stays below 100000: point 5 holds X=4000005
    // after step 40. No text repeats from one step to the next, so each step changes the whole
    // list.
    for (int n = 0; n < model.PointList.Count(); ++n) model.PointList.Set(n, PointText(n, step * 100000 + n));
    history.EndAction();
    EXPECT_LE(history.BytesUsed(), history.ByteLimit());
    // The states after steps 38, 39 and 40 are kept. Two undos from step 40 must therefore reach
    // kept[0], and redoing everything must end at kept[2].
    if (step > kSteps - 3) kept.push_back(Take(model));
  }
  EXPECT_EQ(history.ByteLimit(), std::size_t{64} << 20);
  // Each step holds 20000 texts before and after it: about 3 MiB, so the oldest went.
  EXPECT_GT(history.BytesUsed(), history.ByteLimit() / 2);
  // At about 3 MiB a step, some twenty steps fit in 64 MiB. The two bounds are loose on purpose:
  // some steps must have gone, but a good number must be left.
  EXPECT_LT(history.UndoCount(), kSteps);
  EXPECT_GT(history.UndoCount(), 10);
  history.Undo();
  history.Undo();
  EXPECT_TRUE(Take(model) == kept[0]);
  while (history.CanUndo()) history.Undo();
  // With everything undone, RedoCount is the number of steps kept, and the model stands where the
  // last dropped step left it. If 20 of the 40 are kept, point 5 must hold the text of step 20,
  // X=2000005.
  EXPECT_EQ(model.PointList.Get(5), PointText(5, (kSteps - history.RedoCount()) * 100000 + 5));
  while (history.CanRedo()) history.Redo();
  EXPECT_TRUE(Take(model) == kept[2]);
}

TEST(ModelHistory, AStepLargerThanTheWholeLimitLeavesNoStep) {
  WireModel model;
  ModelHistory history(model, 1000);
  model.PointList.Append("0| X=0| Y=0| Z=0| COL=clred");
  history.EndAction();
  EXPECT_EQ(history.UndoCount(), 1);
  // EndAction is called once after the loop, so the 49 texts form a single step. At 44 to 46
  // characters each they come to more than 2000, well over the limit of 1000.
  for (int n = 1; n < 50; ++n) model.PointList.Append(PointText(n, n));
  history.EndAction();
  // The small first step goes too. It could be undone correctly only after the larger one, which
  // is not there. The model itself keeps its 50 points: dropping steps does not touch the data.
  EXPECT_EQ(history.UndoCount(), 0);
  EXPECT_EQ(history.BytesUsed(), 0u);
  EXPECT_EQ(model.PointList.Count(), 50);
}

// Small actions of every shape, each checked undone and redone against whole copies.
TEST(ModelHistory, EachKindOfChangeComesBackExactly) {
  struct Case {
    const char* name;
    std::function<void(WireModel&)> action;
  };
  const Case cases[] = {
      {"an item set and set again", [](WireModel& m) { m.PointList.Set(1, "a"); m.PointList.Set(1, "b"); }},
      {"appended, then changed", [](WireModel& m) { m.PointList.Append("x"); m.PointList.Set(3, "y"); m.PointUsed.Set(3, true); }},
      {"removed from the end", [](WireModel& m) { m.PointList.RemoveFrom(1); m.PointUsed.Set(1, false); }},
      {"changed, then replaced whole",
       [](WireModel& m) {
         // Two single changes come before the replacement in the same action. Undo has to get
         // behind both, back to the one original group, and redo has to end with "z" and the text
         // appended after it.
         m.GroupList.Set(0, "changed first");
         m.GroupList.Append("appended first");
         m.GroupList.Assign({"z"});
         m.GroupList.Append("after the replacement");
       }},
      {"emptied", [](WireModel& m) { m.Clear(); }},
      {"in every list and table",
       [](WireModel& m) {
         m.PointList.Set(0, "");
         m.PointUsed.Set(0, false);
         m.LineList.Append("1| P1=1| P2=2| COL=clred");
         m.LineUsed.Set(1, true);
         m.GroupList.Assign({});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WireModel model;
    for (int n = 0; n < 3; ++n) {
      model.PointList.Append(PointText(n, n));
      model.PointUsed.Set(n, true);
    }
    model.LineList.Append("0| P1=0| P2=1| COL=clred");
    model.LineUsed.Set(0, true);
    model.GroupList.Append("a.txt| X=0| Y=0| Z=0| A=0| B=0| G=0");
    // Built after the model is filled, so that the starting entries are not a step and undo stops
    // at `before`.
    ModelHistory history(model);
    const Snapshot before = Take(model);
    c.action(model);
    const Snapshot after = Take(model);
    history.EndAction();
    ASSERT_TRUE(history.CanUndo());
    history.Undo();
    EXPECT_TRUE(Take(model) == before);
    history.Redo();
    EXPECT_TRUE(Take(model) == after);
    EXPECT_EQ(history.UndoCount(), 1) << "moving through the history makes no step of its own";
  }
}

// Steps that append, remove and change items of a list opened as views into a block,
// walked back to the start and forward to the end again and again: the texts go
// between the list and the steps, and every state comes back exactly.
TEST(ModelHistory, AppendedAndRemovedItemsComeBackEachTimeTheStepsAreWalked) {
  WireModel model;
  ItemBlock opened;
  for (int n = 0; n < 2000; ++n) {
    const std::string text = PointText(n, n);
    opened.items.push_back({static_cast<std::uint32_t>(opened.text.size()), static_cast<std::uint32_t>(text.size())});
    opened.text += text + "\r\n";
    model.PointUsed.Set(n, true);
  }
  model.PointList.AssignViews(std::move(opened));
  ModelHistory history(model);
  // The texts as the list gives them, without making strings of its views.
  auto state = [&model] {
    std::vector<std::string> texts;
    for (int n = 0; n < model.PointList.Count(); ++n) texts.emplace_back(model.PointList.Text(n));
    for (int n = 0; n < kNumberCount; ++n) texts.push_back(model.PointUsed.Get(n) ? "used" : "free");
    return texts;
  };
  std::vector<std::vector<std::string>> states{state()};
  const std::function<void(WireModel&)> actions[] = {
      [](WireModel& m) {
        for (int n = 2000; n < 5000; ++n) {
          m.PointList.Append(PointText(n, -n));
          m.PointUsed.Set(n, true);
        }
      },
      [](WireModel& m) {
        m.PointList.Set(4999, PointText(4999, 1));
        for (int n = 5000; n < 5010; ++n) m.PointList.Append(PointText(n, 7));
      },
      [](WireModel& m) {
        m.PointList.RemoveFrom(1000);
        for (int n = 1000; n < 5010; ++n) m.PointUsed.Set(n, false);
      },
      [](WireModel& m) {
        m.PointList.Set(5, "changed");
        m.PointList.RemoveFrom(900);
        m.PointList.Append("appended after a removal");
      },
      [](WireModel& m) { m.PointList.Append(""); },
  };
  for (const auto& action : actions) {
    action(model);
    history.EndAction();
    states.push_back(state());
  }
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    for (std::size_t k = states.size() - 1; k > 0; --k) {
      history.Undo();
      ASSERT_TRUE(state() == states[k - 1]) << "undone to " << k - 1;
    }
    for (std::size_t k = 1; k < states.size(); ++k) {
      history.Redo();
      ASSERT_TRUE(state() == states[k]) << "redone to " << k;
    }
  }
  // Half way back, a new step drops the ones that could be done again with their texts.
  history.Undo();
  history.Undo();
  history.Undo();
  model.PointList.Append("new");
  history.EndAction();
  EXPECT_EQ(history.RedoCount(), 0);
  history.Undo();
  EXPECT_TRUE(state() == states[2]);
  history.Redo();
  EXPECT_EQ(model.PointList.Text(model.PointList.Count() - 1), "new");
}

TEST(ModelHistory, WhatChangesNothingIsNoStep) {
  WireModel model;
  model.PointList.Append("0| X=0| Y=0| Z=0| COL=clred");
  model.PointUsed.Set(0, true);
  ModelHistory history(model);
  // The step has to be judged by its result: the text is set to what it already was, the flag goes
  // off and on again, and an empty list is replaced by an empty one.
  model.PointList.Set(0, "0| X=0| Y=0| Z=0| COL=clred");
  model.PointUsed.Set(0, false);
  model.PointUsed.Set(0, true);
  model.GroupList.Assign({});
  history.EndAction();
  EXPECT_FALSE(history.CanUndo());

  {
    // The inner braces matter: `fresh` must be destroyed before EndAction. What is changed during
    // its life starts a new history, which has no step and counts as clean, as after loading a
    // project.
    ModelHistory::StartOver fresh(history);
    model.Clear();
    model.PointList.Append("loaded");
  }
  history.EndAction();
  EXPECT_FALSE(history.CanUndo());
  EXPECT_TRUE(history.AtClean());
}

TEST(ModelHistory, TheSavedStateIsReachedOnlyAlongTheSteps) {
  WireModel model;
  ModelHistory history(model);
  // One append and one EndAction, so each call makes exactly one step and the counts of steps
  // below can be followed by hand.
  auto step = [&](const std::string& text) {
    model.PointList.Append(text);
    history.EndAction();
  };
  step("a");
  history.MarkClean();
  step("b");
  EXPECT_FALSE(history.AtClean());
  history.Undo();
  EXPECT_TRUE(history.AtClean());
  history.Undo();
  EXPECT_FALSE(history.AtClean());
  history.Redo();
  EXPECT_TRUE(history.AtClean());
  // A new step at the saved state keeps the way back to it.
  step("c");
  history.Undo();
  EXPECT_TRUE(history.AtClean());
  // One before it, the saved state goes with the dropped steps, although the count
  // of steps done is the same again.
  history.Undo();
  // Dropping the steps "a" and "c" and adding "d" gives one step done, as when the state was
  // marked. Comparing counts alone would wrongly call this state the saved one.
  step("d");
  EXPECT_FALSE(history.AtClean());
  history.Undo();
  EXPECT_FALSE(history.AtClean());
}

TEST(ModelHistory, TheOldestStepsTakeTheSavedStateWithThem) {
  WireModel model;
  ModelHistory history(model, 4000);
  history.MarkClean();
  for (int n = 0; n < 40; ++n) {
    // The forty texts alone come to 4000 bytes, the whole limit, so whatever else a step keeps
    // pushes the oldest ones out.
    model.PointList.Append(std::string(100, 'x'));
    history.EndAction();
  }
  ASSERT_LT(history.UndoCount(), 40);
  while (history.CanUndo()) history.Undo();
  // The saved state was the empty list. Undo now stops at the oldest step kept, where the entries
  // of the dropped steps remain: with 25 steps kept, 15 entries are left.
  EXPECT_FALSE(history.AtClean());
  EXPECT_EQ(model.PointList.Count(), 40 - history.RedoCount());
}

}  // namespace
