#pragma once
#include <string>
#include <vector>

// An ordered list of texts: the items of a list box and, for the three model lists,
// the model itself. A list box shows the very same object, and the numbers kept
// beside a model list follow it; both are told of every change as observers.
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
  };

  ItemList() = default;
  // Observers follow one list; a copy would tell them of another's changes.
  ItemList(const ItemList&) = delete;
  ItemList& operator=(const ItemList&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& Get(int index) const { return items_.at(static_cast<std::size_t>(index)); }
  // Replaces item `index`; an index equal to the count appends.
  void Set(int index, std::string text);
  void Append(std::string text);
  // Room for `more` items to be appended without moving the ones there; the room
  // grows as appending grows it, so that many small reservations cost no more.
  void Reserve(int more);
  // Removes the items from `index` to the end.
  void RemoveFrom(int index);
  void Clear();
  // Replaces the whole content at once (one reset for the view, not one signal an item).
  void Assign(std::vector<std::string> items);
  const std::vector<std::string>& Items() const { return items_; }
  // Counts the times the whole content went at once (Clear, Assign), so that
  // state kept beside the list, such as a selection, can tell it is stale.
  unsigned Replacements() const { return replacements_; }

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

  std::vector<std::string> items_;
  unsigned replacements_ = 0;
  std::vector<Observer*> observers_;
  Recorder* recorder_ = nullptr;
};
