#include "toolkit/qt/ListBoxPeer.h"

#include <QMouseEvent>

#include "toolkit/qt/QtHost.h"

namespace tk::qt {

void ListBoxView::focusInEvent(QFocusEvent* event) {
  QListView::focusInEvent(event);
  // Qt makes the first row current on focus; a list box without a selection
  // has none.
  if (keepNoCurrent && currentIndex().isValid() && !selectionModel()->hasSelection())
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void ListBoxView::keyPressEvent(QKeyEvent* event) {
  if (onKeyPress)
    onKeyPress(event);
  else
    ViewKeyPress(event);
}

ListBoxPeer::ListBoxPeer(ListBox& list, QWidget* parent, QtHost& host)
    : QtControlPeer(list, new ListBoxView(parent), host), list_(list),
      view_(static_cast<ListBoxView*>(Widget())) {
  view_->setUniformItemSizes(true);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setModel(&model_);
  model_.SetItems(&list_.Items());
  connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { SelectionChanged(); });
  // A reset forgets the view's selection; the list box's (none once its list was
  // emptied or replaced) is shown again.
  connect(&model_, &QAbstractItemModel::modelReset, this, [this] { ShowSelection(); });
  view_->viewport()->installEventFilter(this);
  view_->onKeyPress = [this](QKeyEvent* event) { KeyPress(event); };
}

void ListBoxPeer::Unhook() {
  view_->onKeyPress = nullptr;
  model_.SetItems(nullptr);
  QtControlPeer::Unhook();
}

void ListBoxPeer::SyncContent() {
  if (model_.Items() != &list_.Items()) model_.SetItems(&list_.Items());
  ShowSelection();
}

QRect ListBoxPeer::Placement() const {
  return {list_.Left(), list_.Top(), list_.Width(), list_.Height()};
}

void ListBoxPeer::ShowSelection() {
  const int index = list_.ItemIndex();
  const QModelIndexList selected = view_->selectionModel()->selectedIndexes();
  const int shown = selected.isEmpty() ? -1 : selected.first().row();
  view_->keepNoCurrent = index < 0;
  if (shown == index && (index < 0 || view_->currentIndex().row() == index)) return;
  syncing_ = true;
  if (index >= 0 && index < model_.rowCount()) {
    const QModelIndex item = model_.index(index);
    view_->selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
    view_->scrollTo(item);
  } else {
    view_->selectionModel()->clearSelection();
    view_->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
  syncing_ = false;
}

void ListBoxPeer::SelectionChanged() {
  if (syncing_) return;
  const QModelIndexList selected = view_->selectionModel()->selectedIndexes();
  const int index = selected.isEmpty() ? -1 : selected.first().row();
  host_.Run([&] { list_.SetItemIndex(index); });
}

void ListBoxPeer::MousePress(const QMouseEvent& event) {
  MouseButton button = MouseButton::Left;
  if (event.button() == Qt::RightButton) button = MouseButton::Right;
  if (event.button() == Qt::MiddleButton) button = MouseButton::Middle;
  view_->setFocus(Qt::MouseFocusReason);
  const int row = view_->indexAt(event.position().toPoint()).row();
  if (button == MouseButton::Left && row >= 0) list_.SetItemIndex(row);
  if (list_.OnMouseDown) host_.Run([&] { list_.OnMouseDown(button); });
  // A click is a left press on an item; a press below the last item is none.
  if (button == MouseButton::Left && row >= 0 && list_.OnClick) host_.Run(list_.OnClick);
}

void ListBoxPeer::KeyPress(QKeyEvent* event) {
  const int before = list_.ItemIndex();
  view_->ViewKeyPress(event);
  const int after = list_.ItemIndex();
  if (after == before) return;
  // Qt lets Ctrl+Space clear the selection; the keyboard of a list box only
  // moves it.
  if (after < 0) {
    list_.SetItemIndex(before);
    return;
  }
  // A selection the user moved with the keyboard is a click, once per change.
  if (list_.OnClick) host_.Run(list_.OnClick);
}

bool ListBoxPeer::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (list_.Enabled()) MousePress(*static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::MouseButtonRelease:
      return true;
    case QEvent::MouseMove:
      // Dragging with a button down would move the selection behind the layer's back.
      return static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
    default:
      return false;
  }
}

}  // namespace tk::qt
