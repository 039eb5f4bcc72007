// The item list with items that are views into a block of text: read, changed,
// removed, replaced and copied, they are the texts the block held, the recorder is
// handed those texts before each change, and the block goes once it is mostly unused.
#include "base/ItemList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A block of these texts, one a line, with CR LF between them as in a file.
ItemBlock BlockOf(const std::vector<std::string>& texts) {
  ItemBlock block;
  for (const std::string& text : texts) {
    block.items.push_back({static_cast<std::uint32_t>(block.text.size()), static_cast<std::uint32_t>(text.size())});
    block.text += text + "\r\n";
  }
  return block;
}

std::vector<std::string> TextsOf(const ItemList& list) {
  std::vector<std::string> texts;
  for (int i = 0; i < list.Count(); ++i) texts.emplace_back(list.Text(i));
  return texts;
}

// Writes down what it is handed, as the model's history would keep it.
class Recording : public ItemList::Recorder {
 public:
  bool keeps = true;
  std::vector<std::string> handed;

  void ItemReplacing(const ItemList&, int index, std::string& old) override {
    handed.push_back(std::to_string(index) + ":" + old);
  }
  void ItemAppending(const ItemList&) override { handed.push_back("append"); }
  void ItemsRemoving(const ItemList&, int index, std::vector<std::string>& items) override {
    for (std::size_t i = static_cast<std::size_t>(index); i < items.size(); ++i)
      handed.push_back(std::to_string(i) + ":" + items[i]);
  }
  void ItemsReplacing(const ItemList&, std::vector<std::string>& items) override {
    for (const std::string& item : items) handed.push_back("whole:" + item);
  }
  bool KeepsTexts(const ItemList&) const override { return keeps; }
};

class Resets : public ItemList::Observer {
 public:
  int resets = 0, changes = 0;
  void ItemChanged(int) override { ++changes; }
  void ItemAppended(int) override { ++changes; }
  void ItemsReset() override { ++resets; }
};

const std::vector<std::string> kTexts = {"0| X=1| Y=2| Z=3| COL=clred", "", "2| X=-5| Y=+7| Z=$10| COL=clblue",
                                         "3| X=1a| Y=0| Z=0| COL=clкрасный", "4| X=9| Y=9| Z=9| COL=clwhite"};

TEST(ItemList, ViewsReadAsTheTextsOfTheBlockAsStringsAndAsViews) {
  ItemList list;
  Resets observer;
  list.AddObserver(&observer);
  list.AssignViews(BlockOf(kTexts));
  EXPECT_EQ(observer.resets, 1);
  EXPECT_EQ(observer.changes, 0);
  ASSERT_EQ(list.Count(), 5);
  EXPECT_EQ(TextsOf(list), kTexts);
  for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list.Get(i), kTexts[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(list.Items(), kTexts);
  EXPECT_THROW(list.Text(5), std::out_of_range);
  EXPECT_THROW(list.Get(-1), std::out_of_range);
  list.RemoveObserver(&observer);
}

// Before each change the recorder is handed the texts the change overwrites, views
// among them, exactly when it keeps them.
TEST(ItemList, TheRecorderIsHandedTheTextsOfViewsBeforeTheyGo) {
  const struct {
    const char* change;
    void (*apply)(ItemList&);
    std::vector<std::string> handed;
    std::vector<std::string> after;
  } cases[] = {
      {"set", [](ItemList& l) { l.Set(2, "x"); }, {"2:" + kTexts[2]},
       {kTexts[0], kTexts[1], "x", kTexts[3], kTexts[4]}},
      {"set an empty one", [](ItemList& l) { l.Set(1, "y"); }, {"1:"}, {kTexts[0], "y", kTexts[2], kTexts[3], kTexts[4]}},
      {"append", [](ItemList& l) { l.Append("z"); }, {"append"}, {kTexts[0], kTexts[1], kTexts[2], kTexts[3], kTexts[4], "z"}},
      {"remove", [](ItemList& l) { l.RemoveFrom(3); }, {"3:" + kTexts[3], "4:" + kTexts[4]}, {kTexts[0], kTexts[1], kTexts[2]}},
      {"clear", [](ItemList& l) { l.Clear(); },
       {"whole:" + kTexts[0], "whole:", "whole:" + kTexts[2], "whole:" + kTexts[3], "whole:" + kTexts[4]}, {}},
      {"assign", [](ItemList& l) { l.Assign({"a"}); },
       {"whole:" + kTexts[0], "whole:", "whole:" + kTexts[2], "whole:" + kTexts[3], "whole:" + kTexts[4]}, {"a"}},
      {"assign views", [](ItemList& l) { l.AssignViews(BlockOf({"b"})); },
       {"whole:" + kTexts[0], "whole:", "whole:" + kTexts[2], "whole:" + kTexts[3], "whole:" + kTexts[4]}, {"b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    ItemList list;
    list.AssignViews(BlockOf(kTexts));
    Recording recorder;
    list.SetRecorder(&recorder);
    c.apply(list);
    EXPECT_EQ(recorder.handed, c.handed);
    EXPECT_EQ(TextsOf(list), c.after);
    EXPECT_EQ(list.Items(), c.after);

    // A recorder that keeps nothing is handed no text of a view.
    ItemList unkept;
    unkept.AssignViews(BlockOf(kTexts));
    Recording ignoring;
    ignoring.keeps = false;
    unkept.SetRecorder(&ignoring);
    c.apply(unkept);
    for (const std::string& handed : ignoring.handed) EXPECT_TRUE(handed == "append" || handed.back() == ':') << handed;
    EXPECT_EQ(TextsOf(unkept), c.after);
  }
}

// The block stays while more than half of it is viewed; the change that leaves no
// more than half lets it go, and every text still reads as it did.
TEST(ItemList, TheBlockGoesOnceNoMoreThanHalfOfItIsViewed) {
  std::vector<std::string> texts;
  for (int i = 0; i < 10; ++i) texts.push_back(std::to_string(i) + "| X=" + std::to_string(i * 11) + "| Y=0| Z=0| COL=clred");
  const std::vector<std::string> original = texts;
  ItemList list;
  list.AssignViews(BlockOf(texts));
  const std::size_t block = list.BlockBytes();
  ASSERT_GT(block, 0u);
  // A string asked for is one item fewer viewed.
  const std::string& kept = list.Get(9);
  for (int i = 0; i < 4; ++i) {
    texts[static_cast<std::size_t>(i)] = "changed " + std::to_string(i);
    list.Set(i, texts[static_cast<std::size_t>(i)]);
    EXPECT_EQ(list.BlockBytes(), i < 3 ? block : 0u) << "after " << i + 1 << " changes";
  }
  EXPECT_EQ(TextsOf(list), texts);
  EXPECT_EQ(kept, texts[9]) << "a string handed out before stays";

  // Removing the items at the end counts the same way.
  ItemList shortened;
  shortened.AssignViews(BlockOf(original));
  shortened.RemoveFrom(6);
  EXPECT_EQ(shortened.BlockBytes(), block);
  shortened.RemoveFrom(5);
  EXPECT_EQ(shortened.BlockBytes(), 0u);
  EXPECT_EQ(TextsOf(shortened), std::vector<std::string>(original.begin(), original.begin() + 5));

  // A block of mostly empty items is let go of at once.
  ItemList sparse;
  sparse.AssignViews(BlockOf({"", "", "", "", "", "", "a"}));
  EXPECT_EQ(sparse.BlockBytes(), 0u);
  EXPECT_EQ(sparse.Get(6), "a");
}

TEST(ItemList, ACopyViewsTheSameBlockAndFollowsNoChangeOfTheOriginal) {
  ItemList original;
  original.AssignViews(BlockOf(kTexts));
  original.Set(0, "own");
  ItemList copy;
  Resets observer;
  copy.AddObserver(&observer);
  copy.CopyFrom(original);
  EXPECT_EQ(observer.resets, 1);
  EXPECT_EQ(copy.BlockBytes(), original.BlockBytes());
  for (int i = 1; i < 5; ++i) original.Set(i, "new");
  EXPECT_EQ(original.BlockBytes(), 0u);
  EXPECT_GT(copy.BlockBytes(), 0u);
  EXPECT_EQ(TextsOf(copy), (std::vector<std::string>{"own", kTexts[1], kTexts[2], kTexts[3], kTexts[4]}));
  copy.RemoveObserver(&observer);
}

TEST(ItemList, AnItemOutsideItsBlockIsRefusedAndChangesNothing) {
  ItemList list;
  list.Assign({"kept"});
  Resets observer;
  list.AddObserver(&observer);
  for (ItemSpan outside : {ItemSpan{3, 2}, ItemSpan{5, 0}, ItemSpan{0xFFFFFFFFu, 2}}) {
    ItemBlock block;
    block.text = "abcd";
    block.items = {{0, 1}, outside};
    EXPECT_THROW(list.AssignViews(std::move(block)), std::out_of_range);
  }
  EXPECT_EQ(list.Items(), std::vector<std::string>{"kept"});
  EXPECT_EQ(observer.resets, 0);
  list.RemoveObserver(&observer);
}

}  // namespace
