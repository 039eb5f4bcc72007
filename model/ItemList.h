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

 private:
  template <typename Tell>
  void TellObservers(Tell tell) {
    for (Observer* observer : observers_) tell(*observer);
  }

  std::vector<std::string> items_;
  unsigned replacements_ = 0;
  std::vector<Observer*> observers_;
};
