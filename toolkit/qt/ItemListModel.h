#pragma once
#include <QAbstractListModel>
#include <cstddef>
#include <string_view>

#include "base/ItemList.h"

namespace tk::qt {

// Shows an ItemList to a Qt view without copying it: the view asks for the rows
// it paints. The row count it reports moves only through the model's signals,
// so the view always sees a consistent list.
class ItemListModel : public QAbstractListModel, public ItemList::Observer {
  Q_OBJECT

 public:
  explicit ItemListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

  // Observes `items` from now on (nullptr: nothing); the view is reset.
  void SetItems(ItemList* items);
  ItemList* Items() const { return items_; }
  // Stops observing without touching the list, which may be gone already.
  void Forget();

  // An item as a row shows it: whole up to kShownBytes, which holds every item the
  // program writes with room to spare; a longer one is cut there, at a character's
  // start, and ends in "…". Laying out a text takes time and memory with its length,
  // and a row of millions of characters could not be shown whole anyway.
  static constexpr std::size_t kShownBytes = 8192;
  static QString ShownText(std::string_view item);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // ItemList::Observer.
  void ItemChanged(int index) override;
  void ItemAppended(int index) override;
  void ItemsReset() override;
  void ItemsRemoved(int index) override;

 private:
  ItemList* items_ = nullptr;
  int rows_ = 0;
};

}  // namespace tk::qt
