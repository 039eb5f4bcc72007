#include "toolkit/qt/ListBoxPeer.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>
#include <string_view>
#include <vector>

#include "toolkit/qt/QtHost.h"
#include "toolkit/qt/QtText.h"

namespace tk::qt {

namespace {

// Measuring a text takes microseconds: all the items of a list of 20001 points would
// take a tenth of a second at every replacement of the list. The widest item is one
// of the longest, so only the longest ones are measured.
constexpr std::size_t kMeasuredItems = 64;

}  // namespace

int ListItemDelegate::ItemWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  return QStyledItemDelegate::sizeHint(option, index).width();
}

QSize ListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  const int padding = size.width() - option.fontMetrics.horizontalAdvance(index.data().toString());
  size.setWidth(std::max(size.width(), widestText + padding));
  return size;
}

void ListBoxView::focusInEvent(QFocusEvent* event) {
  QListView::focusInEvent(event);
  // Qt makes the first row current on focus; a list box without a selection
  // has none.
  if (keepNoCurrent && currentIndex().isValid() && !selectionModel()->hasSelection())
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

bool ListBoxView::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QListView::viewportEvent(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const QModelIndex index = indexAt(help->pos());
  const QString text = index.data().toString();
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QRect row = visualRect(index);
  const int itemRight = row.left() + static_cast<ListItemDelegate*>(itemDelegate())->ItemWidth(option, index);
  if (index.isValid() && !text.isEmpty() && (row.left() < 0 || itemRight > viewport()->width()))
    QToolTip::showText(help->globalPos(), text, viewport(), row);
  else
    QToolTip::hideText();
  return true;
}

void ListBoxView::keyPressEvent(QKeyEvent* event) {
  if (onKeyPress)
    onKeyPress(event);
  else
    ViewKeyPress(event);
}

ListBoxPeer::ListBoxPeer(ListBox& list, QWidget* parent, QtHost& host)
    : QtControlPeer(list, new ListBoxView(parent), host), list_(list),
      view_(static_cast<ListBoxView*>(Widget())), delegate_(new ListItemDelegate(view_)) {
  view_->setUniformItemSizes(true);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setTextElideMode(Qt::ElideNone);
  view_->setItemDelegate(delegate_);
  view_->setModel(&model_);
  model_.SetItems(&list_.Items());
  MeasureAllItems();
  connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { SelectionChanged(); });
  // A reset forgets the view's selection; the list box's (none once its list was
  // emptied or replaced) is shown again.
  connect(&model_, &QAbstractItemModel::modelReset, this, [this] {
    MeasureAllItems();
    ShowSelection();
  });
  connect(&model_, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) { MeasureItems(first, last); });
  connect(&model_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& first, const QModelIndex& last) { MeasureItems(first.row(), last.row()); });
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
  view_->setHorizontalScrollBarPolicy(list_.HorizontalScrollBar() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  ShowSelection();
}

void ListBoxPeer::MeasureAllItems() {
  const ItemList& items = list_.Items();
  std::vector<std::string_view> longest;
  longest.reserve(static_cast<std::size_t>(items.Count()));
  for (int i = 0; i < items.Count(); ++i) longest.push_back(items.Text(i));
  const std::size_t measured = std::min(kMeasuredItems, longest.size());
  std::partial_sort(longest.begin(), longest.begin() + static_cast<std::ptrdiff_t>(measured), longest.end(),
                    [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
  const QFontMetrics metrics = view_->fontMetrics();
  int widest = 0;
  for (std::size_t i = 0; i < measured; ++i)
    widest = std::max(widest, metrics.horizontalAdvance(ItemListModel::ShownText(longest[i])));
  SetWidestText(widest);
}

void ListBoxPeer::MeasureItems(int first, int last) {
  const ItemList& items = list_.Items();
  const QFontMetrics metrics = view_->fontMetrics();
  int widest = delegate_->widestText;
  for (int i = std::max(first, 0); i <= last && i < items.Count(); ++i)
    widest = std::max(widest, metrics.horizontalAdvance(ItemListModel::ShownText(items.Text(i))));
  SetWidestText(widest);
}

void ListBoxPeer::SetWidestText(int width) {
  if (width == delegate_->widestText) return;
  delegate_->widestText = width;
  // The rows take the new width.
  view_->doItemsLayout();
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
  // Enter goes on to the window's default button, unless the list keeps it.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && list_.KeepsEnter()) {
    event->accept();
    return;
  }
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
