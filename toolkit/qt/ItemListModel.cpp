/*
 * Turns an ItemList's change notices into Qt's model signals. rows_ holds the count last announced
 * to the view. Append and remove notices compare it with the list's count and announce the
 * difference at the end; the rest of the row changes are resets.
 */
#include "toolkit/qt/ItemListModel.h"

#include "toolkit/qt/QtText.h"

namespace tk::qt {

void ItemListModel::SetItems(ItemList* items) {
  beginResetModel();
  if (items_) items_->RemoveObserver(this);
  items_ = items;
  if (items_) items_->AddObserver(this);
  rows_ = items_ ? items_->Count() : 0;
  endResetModel();
}

void ItemListModel::Forget() {
  beginResetModel();
  items_ = nullptr;
  rows_ = 0;
  endResetModel();
}

QString ItemListModel::ShownText(std::string_view item) {
  if (item.size() <= kShownBytes) return ToQString(item);
  // item[cut] is the first byte left out, and a UTF-8 continuation byte there moves the cut back:
  // a two-byte character at 8191 and 8192 is dropped whole.
  std::size_t cut = kShownBytes;
  while (cut > 0 && (static_cast<unsigned char>(item[cut]) & 0xC0u) == 0x80u) --cut;
  return ToQString(item.substr(0, cut)) + QChar(0x2026);
}

int ItemListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant ItemListModel::data(const QModelIndex& index, int role) const {
  // Until ItemsRemoved runs, the list can be shorter than rows_, so both bound the row.
  if (role != Qt::DisplayRole || !items_ || !index.isValid() || index.row() >= rows_ ||
      index.row() >= items_->Count())
    return {};
  return ShownText(items_->Text(index.row()));
}

void ItemListModel::ItemChanged(int index) {
  if (index < 0 || index >= rows_) return;
  const QModelIndex changed = this->index(index);
  emit dataChanged(changed, changed, {Qt::DisplayRole});
}

void ItemListModel::ItemAppended(int) {
  const int count = items_->Count();
  // From 3 rows to 5 items, rows 3 to 4 are inserted; a repeated notice adds nothing.
  if (count <= rows_) return;
  beginInsertRows(QModelIndex(), rows_, count - 1);
  rows_ = count;
  endInsertRows();
}

void ItemListModel::ItemsRemoved(int) {
  const int count = items_->Count();
  if (count >= rows_) return;
  beginRemoveRows(QModelIndex(), count, rows_ - 1);
  rows_ = count;
  endRemoveRows();
}

void ItemListModel::ItemsReset() {
  beginResetModel();
  rows_ = items_ ? items_->Count() : 0;
  endResetModel();
}

}  // namespace tk::qt
