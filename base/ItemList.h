#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Where one item's text lies in a block of text; an empty item has no place there.
struct ItemSpan {
  std::uint32_t offset = 0;
  std::uint32_t size = 0;
};

// Item texts that lie in one block of text, such as the lines of a file as it was
// read: a list takes them as views into the block, not as a string each.
struct ItemBlock {
  std::string text;
  std::vector<ItemSpan> items;

  std::string_view Text(std::size_t index) const { return std::string_view(text).substr(items[index].offset, items[index].size); }
  // Every item as a string of its own.
  std::vector<std::string> Texts() const;
};

// An ordered list of texts: the items of a list box and, for the three model lists,
// the model itself. A list box shows the very same object, and the numbers kept
// beside a model list follow it; both are told of every change as observers.
//
// Items taken from an ItemBlock stay views into its text until they are changed or
// asked for as strings (Get, Items), which each such item is once. A change that
// leaves no more than half of the block's text viewed lets go of the block, giving
// the items still viewed strings of their own: after any change the block holds at
// most twice the text the list still views in it.
class ItemList {
 public:
  class Observer {
   public:
    virtual ~Observer() = default;
    virtual void ItemChanged(int index) = 0;
    virtual void ItemAppended(int index) = 0;
    virtual void ItemsReset() = 0;
    // The items from `index` on went; an observer that keeps nothing per item may
    // simply read the list again.
    virtual void ItemsRemoved(int index) {
      (void)index;
      ItemsReset();
    }
  };

  // Told before each change, while what the change overwrites can still be read:
  // the model's history keeps it. The texts it is handed are about to be overwritten
  // or to go, so it may take them instead of copying them.
  class Recorder {
   public:
    virtual ~Recorder() = default;
    // Item `index` is about to be replaced by another text.
    virtual void ItemReplacing(const ItemList& list, int index, std::string& old) = 0;
    // An item is about to be appended.
    virtual void ItemAppending(const ItemList& list) = 0;
    // The items from `index` on are about to go.
    virtual void ItemsRemoving(const ItemList& list, int index, std::vector<std::string>& items) = 0;
    // The whole content is about to go (Clear, Assign).
    virtual void ItemsReplacing(const ItemList& list, std::vector<std::string>& items) = 0;
    // Whether the calls above keep the texts of `list` they are handed. When they do
    // not, items that are views into a block are handed as empty texts, and no string
    // is made of them only to be thrown away.
    virtual bool KeepsTexts(const ItemList& list) const {
      (void)list;
      return true;
    }
  };

  ItemList() = default;
  // Observers follow one list; a copy would tell them of another's changes.
  ItemList(const ItemList&) = delete;
  ItemList& operator=(const ItemList&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  // The text of item `index`, as a string that stays while the item is not changed.
  const std::string& Get(int index) const;
  // The text of item `index` without making a string of it; the view is valid until
  // the list next changes.
  std::string_view Text(int index) const {
    const std::string& item = items_.at(static_cast<std::size_t>(index));
    return IsView(static_cast<std::size_t>(index)) ? ViewOf(static_cast<std::size_t>(index)) : std::string_view(item);
  }
  // Calls `visit` with the text of every item in order, as Text gives them.
  template <class Visit>
  void ForEachText(Visit visit) const {
    const char* block = block_ ? block_->data() : nullptr;
    for (std::size_t i = 0; i < items_.size(); ++i)
      visit(i < views_.size() && views_[i].size != 0 ? std::string_view(block + views_[i].offset, views_[i].size)
                                                     : std::string_view(items_[i]));
  }
  // Replaces item `index`; an index equal to the count appends.
  void Set(int index, std::string text);
  // Replaces item `index`, below the count, and hands back the text it had, without
  // telling the recorder: for the recorder itself, which keeps that text.
  std::string Exchange(int index, std::string text);
  void Append(std::string text);
  // Room for `more` items to be appended without moving the ones there; the room
  // grows as appending grows it, so that many small reservations cost no more.
  void Reserve(int more);
  // Removes the items from `index` to the end.
  void RemoveFrom(int index);
  void Clear();
  // Replaces the whole content at once (one reset for the view, not one signal an item).
  void Assign(std::vector<std::string> items);
  // The same with the items of a block, which stay views into its text. Throws
  // std::out_of_range, changing nothing, when an item lies outside the text.
  void AssignViews(ItemBlock block);
  // The same with the items of another list; its views stay views into its block.
  void CopyFrom(const ItemList& other);
  // Every item as a string.
  const std::vector<std::string>& Items() const;
  // Counts the times the whole content went at once (Clear, Assign), so that
  // state kept beside the list, such as a selection, can tell it is stale.
  unsigned Replacements() const { return replacements_; }
  // The bytes of the block the list views, or 0 when it holds none.
  std::size_t BlockBytes() const { return block_ ? block_->size() : 0; }

  // An observer stays until it is removed; it is told of changes in the order the
  // observers were added.
  void AddObserver(Observer* observer);
  void RemoveObserver(Observer* observer);
  void SetRecorder(Recorder* recorder) { recorder_ = recorder; }

 private:
  template <typename Tell>
  void TellObservers(Tell tell) {
    for (Observer* observer : observers_) tell(*observer);
  }

  bool IsView(std::size_t index) const { return index < views_.size() && views_[index].size != 0; }
  std::string_view ViewOf(std::size_t index) const {
    return {block_->data() + views_[index].offset, views_[index].size};
  }
  bool RecorderKeepsTexts() const { return recorder_ && recorder_->KeepsTexts(*this); }
  // Gives item `index`, a view, a string of its own.
  void Own(std::size_t index) const;
  // Gives every view a string of its own. The block stays until the next change, so
  // that views handed out before stay valid.
  void OwnAll() const;
  // Forgets the view of item `index`, whose text is about to be replaced.
  void DropView(std::size_t index);
  // Lets go of the block when no more than half of it is still viewed.
  void LetGoOfSparseBlock();
  // The recorder told that the whole content is about to go.
  void RecordReplacing();

  // An item that is still a view holds an empty string here and its place in views_,
  // which may be shorter than items_: the items beyond it are strings.
  mutable std::vector<std::string> items_;
  mutable std::vector<ItemSpan> views_;
  mutable std::size_t viewedBytes_ = 0;
  std::shared_ptr<const std::string> block_;
  unsigned replacements_ = 0;
  std::vector<Observer*> observers_;
  Recorder* recorder_ = nullptr;
};
