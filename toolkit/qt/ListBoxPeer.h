#pragma once
#include <QListView>
#include <QStyledItemDelegate>
#include <functional>

#include "toolkit/qt/ControlPeers.h"
#include "toolkit/qt/ItemListModel.h"

namespace tk::qt {

// The rows of a list box: as wide as its widest item, so that the view scrolls
// sideways over whole items instead of cutting them short.
class ListItemDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The width of the widest item text.
  int widestText = 0;
  // The width the item itself takes, its text and the margins around it.
  int ItemWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// A list view that, like a list box, has no current item until one is selected:
// the keyboard then starts from the first item. An item that does not fit shows its
// whole text in a tool tip.
class ListBoxView : public QListView {
 public:
  using QListView::QListView;
  bool keepNoCurrent = false;
  // Takes the key presses in place of the view, which it may call back.
  std::function<void(QKeyEvent*)> onKeyPress;
  void ViewKeyPress(QKeyEvent* event) { QListView::keyPressEvent(event); }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool viewportEvent(QEvent* event) override;
};

// A list box over its ItemList through a model adapter: the view paints only the
// visible rows, so 20001 items cost no more than 20. The mouse is the layer's: a
// press selects through the list box and runs its handlers; the keyboard moves
// the selection as Qt does, reports the new index and runs the click handler
// when the selection moved.
class ListBoxPeer : public QtControlPeer {
 public:
  ListBoxPeer(ListBox& list, QWidget* parent, QtHost& host);
  void Unhook() override;

 protected:
  void SyncContent() override;
  // Exactly the list box's own size: a sliding list is 0 wide while it is shut.
  QRect Placement() const override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowSelection();
  void SelectionChanged();
  void MousePress(const QMouseEvent& event);
  void KeyPress(QKeyEvent* event);
  // The widest item text: measured afresh when the list is replaced, widened by the
  // items that come or change (it does not narrow until then).
  void MeasureAllItems();
  void MeasureItems(int first, int last);
  void SetWidestText(int width);

  ListBox& list_;
  ListBoxView* view_;
  ItemListModel model_;
  ListItemDelegate* delegate_;
  // Set while the peer itself moves the view's selection.
  bool syncing_ = false;
};

}  // namespace tk::qt
