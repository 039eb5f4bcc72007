#include "toolkit/qt/ControlPeers.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <limits>
#include <optional>

#include "toolkit/Bevel.h"
#include "toolkit/qt/FormPeer.h"
#include "toolkit/qt/ImageWidget.h"
#include "toolkit/qt/Keys.h"
#include "toolkit/qt/ListBoxPeer.h"
#include "toolkit/qt/QtFontEngine.h"
#include "toolkit/qt/QtHost.h"
#include "toolkit/qt/QtText.h"

namespace tk::qt {

// Sync can't be called from here: SyncContent is pure virtual, and the derived peer doesn't exist
// yet.
QtControlPeer::QtControlPeer(Control& control, QWidget* widget, QtHost& host)
    : control_(control), widget_(widget), host_(host) {
  const QString name = ToQString(control.Name());
  widget_->setObjectName(name);
  widget_->setAccessibleName(name);
}

void QtControlPeer::Sync() {
  // The content first: a side left at 0 takes the size of the new text.
  SyncContent();
  QRect place = Placement();
  if (const auto* client = dynamic_cast<const ClientWidget*>(widget_->parentWidget()))
    place.translate(client->origin);
  if (widget_->geometry() != place) widget_->setGeometry(place);
  widget_->setEnabled(control_.Enabled());
  widget_->setVisible(control_.Visible());
}

void QtControlPeer::Repaint() {
  host_.ProcessWindowEvents();
  // repaint() paints before it returns, where update() would wait for the event loop; a
  // long-running handler can thus show its progress.
  widget_->repaint();
}

// The Tab reason matters to EditPeer, whose event filter selects the whole text for it.
void QtControlPeer::Focus() { widget_->setFocus(Qt::TabFocusReason); }

QRect QtControlPeer::Placement() const {
  // A side the window left at 0 takes the widget's natural size.
  const QSize natural = widget_->sizeHint();
  // Each side is decided on its own: a control of width 0 and height 21 whose widget hints 60 x 15
  // becomes 60 x 21.
  return {control_.Left(), control_.Top(), control_.Width() > 0 ? control_.Width() : natural.width(),
          control_.Height() > 0 ? control_.Height() : natural.height()};
}

void QtControlPeer::SetAccessibleText(const QString& text) {
  if (widget_->accessibleDescription() != text) widget_->setAccessibleDescription(text);
}

namespace {

class LabelPeer : public QtControlPeer {
 public:
  LabelPeer(Label& label, QWidget* parent, QtHost& host)
      : QtControlPeer(label, new QLabel(parent), host), label_(label), view_(static_cast<QLabel*>(Widget())) {
    // Without this Qt would guess the format and could render a caption that looks like HTML as
    // rich text.
    view_->setTextFormat(Qt::PlainText);
    // The text starts at the top of the label's box, as the layouts expect.
    view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }

 protected:
  void SyncContent() override {
    const QString text = ToQString(label_.Caption());
    if (view_->text() != text) view_->setText(text);
    // Starts from the parent's font, not the label's own, so that a FontHeight set back to 0
    // brings the window's font back.
    QFont font = view_->parentWidget()->font();
    if (label_.FontHeight() > 0) font = QtFontEngine::FontOfHeight(font, label_.FontHeight());
    if (view_->font() != font) view_->setFont(font);
    SetAccessibleText(text);
  }

 private:
  Label& label_;
  QLabel* view_;
};

class EditPeer : public QtControlPeer {
 public:
  EditPeer(Edit& edit, QWidget* parent, QtHost& host)
      : QtControlPeer(edit, new QLineEdit(parent), host), edit_(edit),
        view_(static_cast<QLineEdit*>(Widget())) {
    // A text of any length, as the control holds it: Qt would cut it at 32767.
    view_->setMaxLength(std::numeric_limits<int>::max());
    // Only the user's edits: the program's own texts come in through Sync.
    connect(view_, &QLineEdit::textEdited, this, [this](const QString& text) {
      std::string edited = ToUtf8(text);
      undoCharacters_ += static_cast<std::size_t>(selectedBefore_) + ChangedBytes(edit_.Text(), edited);
      host_.Run([&] { edit_.SetText(std::move(edited)); });
      SyncContent();
      // Once Qt has finished with the edit.
      if (undoCharacters_ > kUndoCharacters) QMetaObject::invokeMethod(this, [this] { ForgetUndo(); }, Qt::QueuedConnection);
    });
    // The line edit tells of the selection an edit removed only after the edit.
    connect(view_, &QLineEdit::selectionChanged, this, [this] { selectedBefore_ = view_->selectionLength(); });
    view_->installEventFilter(this);
  }

 protected:
  void SyncContent() override {
    view_->setReadOnly(edit_.ReadOnly());
    const QString text = ToQString(edit_.Text());
    if (view_->text() != text) {
      const int cursor = view_->cursorPosition();
      // Setting the text starts the line edit's own undo afresh.
      view_->setText(text);
      undoCharacters_ = 0;
      view_->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
    }
    SetAccessibleText(text);
  }

  void Focus() override {
    QtControlPeer::Focus();
    // An edit that already has the keyboard gets no new FocusIn event, so the filter alone would
    // not select its text again.
    view_->selectAll();
  }

  // The line edit's own undo keeps an entry for every character that an edit of the
  // user's removed or inserted, and never lets go of them: pasting 100 KB over 100 KB
  // held 3 MB more each time. It is started afresh once it holds the edits of this
  // many characters, some 0.5 MB, leaving the text, the caret and the selection. An
  // edit is counted as the selection it replaced and the bytes it changed, which
  // is at least half of what the undo keeps of it, also for a text pasted over
  // itself.
  static constexpr std::size_t kUndoCharacters = 32768;

  // The bytes an edit changed: those of `before` and of `after` beyond their common
  // start and end.
  static std::size_t ChangedBytes(std::string_view before, std::string_view after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t start = 0;
    while (start < shorter && before[start] == after[start]) ++start;
    std::size_t end = 0;
    while (end < shorter - start && before[before.size() - 1 - end] == after[after.size() - 1 - end]) ++end;
    return before.size() + after.size() - 2 * (start + end);
  }

  void ForgetUndo() {
    undoCharacters_ = 0;
    const int cursor = view_->cursorPosition();
    const int start = view_->selectionStart();
    const int length = static_cast<int>(view_->selectedText().size());
    view_->setText(view_->text());
    if (start < 0)
      view_->setCursorPosition(cursor);
    else if (cursor == start)
      view_->setSelection(start + length, -length);
    else
      view_->setSelection(start, length);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    // The whole text is selected when the keyboard comes to the edit, from the Tab
    // key or from the program; a click puts the caret where it is clicked, and a
    // window or a menu handing the keyboard back leaves the caret where it was.
    if (event->type() == QEvent::FocusIn) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason ||
          reason == Qt::OtherFocusReason)
        view_->selectAll();
      return false;
    }
    // Returning false lets the line edit handle the event as usual, after the filter has seen it.
    if (event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // A release outside the edit, after dragging out of it, doesn't count as a click.
    if (mouse->button() == Qt::LeftButton && view_->rect().contains(mouse->position().toPoint()) &&
        edit_.Enabled() && edit_.OnClick)
      host_.Run(edit_.OnClick);
    return false;
  }

 private:
  Edit& edit_;
  QLineEdit* view_;
  // The characters the user's edits have changed since the line edit's own undo
  // started afresh, and the length of the selection the next edit replaces.
  std::size_t undoCharacters_ = 0;
  int selectedBefore_ = 0;
};

class ButtonPeer : public QtControlPeer {
 public:
  ButtonPeer(Button& button, QWidget* parent, QtHost& host)
      : QtControlPeer(button, new QPushButton(parent), host), button_(button),
        view_(static_cast<QPushButton*>(Widget())) {
    // Enter presses the focused button, as Space does.
    view_->setAutoDefault(true);
    connect(view_, &QPushButton::clicked, this, [this] { host_.Run([this] { button_.Click(); }); });
  }

 protected:
  void SyncContent() override {
    const QString text = CaptionText(button_.Caption());
    if (view_->text() != text) view_->setText(text);
    // Assistive technology gets the caption as the control holds it, not the form CaptionText
    // makes for the widget.
    SetAccessibleText(ToQString(button_.Caption()));
  }

 private:
  Button& button_;
  QPushButton* view_;
};

class CheckBoxPeer : public QtControlPeer {
 public:
  CheckBoxPeer(CheckBox& box, QWidget* parent, QtHost& host)
      : QtControlPeer(box, new QCheckBox(parent), host), box_(box), view_(static_cast<QCheckBox*>(Widget())) {
    // Listens to clicked, not toggled: setChecked in SyncContent emits toggled as well, and the
    // program's own changes would come back as the user's.
    connect(view_, &QCheckBox::clicked, this, [this](bool checked) {
      host_.Run([&] { box_.SetChecked(checked); });
      // The widget has already flipped its mark by now; this sets it back if the control ended up
      // in another state.
      SyncContent();
    });
  }

 protected:
  void SyncContent() override {
    const QString text = CaptionText(box_.Caption());
    if (view_->text() != text) view_->setText(text);
    view_->setChecked(box_.Checked());
    SetAccessibleText(ToQString(box_.Caption()));
  }

 private:
  CheckBox& box_;
  QCheckBox* view_;
};

class ProgressBarPeer : public QtControlPeer {
 public:
  ProgressBarPeer(ProgressBar& bar, QWidget* parent, QtHost& host)
      : QtControlPeer(bar, new QProgressBar(parent), host), bar_(bar),
        view_(static_cast<QProgressBar*>(Widget())) {
    view_->setTextVisible(false);
  }

 protected:
  void SyncContent() override {
    // The range must come before the value, since QProgressBar ignores a value outside its range.
    // Going from 0..100 to 0..500 with position 300, the other order would lose the 300.
    view_->setRange(bar_.Min(), bar_.Max());
    view_->setValue(bar_.Position());
  }

 private:
  ProgressBar& bar_;
  QProgressBar* view_;
};

class MemoPeer : public QtControlPeer {
 public:
  MemoPeer(Memo& memo, QWidget* parent, QtHost& host)
      : QtControlPeer(memo, new QPlainTextEdit(parent), host), memo_(memo),
        view_(static_cast<QPlainTextEdit*>(Widget())) {}

 protected:
  void SyncContent() override {
    view_->setReadOnly(memo_.ReadOnly());
    view_->setLineWrapMode(memo_.WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    view_->setVerticalScrollBarPolicy(memo_.VerticalScrollBar() ? Qt::ScrollBarAlwaysOn
                                                                  : Qt::ScrollBarAlwaysOff);
    // Wrapped lines fit the width, so a horizontal bar is of use only without word wrap.
    view_->setHorizontalScrollBarPolicy(memo_.WordWrap() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // setPlainText resets the caret, the scroll position and the undo history, so a Sync for
    // another reason, such as a change of enabled state, must not reach it. The copy of the lines
    // shown last is what tells the two cases apart.
    if (shownLines_ != memo_.Lines()) {
      shownLines_ = memo_.Lines();
      QStringList lines;
      lines.reserve(static_cast<qsizetype>(shownLines_.size()));
      for (const std::string& line : shownLines_) lines.append(ToQString(line));
      view_->setPlainText(lines.join(QLatin1Char('\n')));
    }
  }

 private:
  Memo& memo_;
  QPlainTextEdit* view_;
  std::vector<std::string> shownLines_;
};

// A status bar is a sunken text panel along the bottom of the client area.
class StatusBarPeer : public QtControlPeer {
 public:
  StatusBarPeer(StatusBar& bar, QWidget* parent, QtHost& host)
      : QtControlPeer(bar, new QLabel(parent), host), bar_(bar), view_(static_cast<QLabel*>(Widget())) {
    view_->setTextFormat(Qt::PlainText);
    view_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    view_->setIndent(2);
  }

 protected:
  static constexpr int kHeight = 19;

  // The bar's own left, top and width are not used. In a client area of 600 x 400 a bar of height
  // 0 gets {0, 381, 600, 19}. The client's size is read at each Sync.
  QRect Placement() const override {
    const QWidget* client = view_->parentWidget();
    const int height = bar_.Height() > 0 ? bar_.Height() : kHeight;
    return {0, client->height() - height, client->width(), height};
  }

  void SyncContent() override {
    const QString text = ToQString(bar_.SimpleText());
    if (view_->text() != text) view_->setText(text);
    SetAccessibleText(text);
  }

 private:
  StatusBar& bar_;
  QLabel* view_;
};

// The mouse on an image goes to the control's handlers. Moves with a button held
// are merged: the latest place waits for the event loop's next pass, so a slow
// handler never works through a queue of old places.
class ImagePeer : public QtControlPeer {
 public:
  ImagePeer(Image& image, QWidget* parent, QtHost& host)
      : QtControlPeer(image, new ImageWidget(image, parent), host), image_(image) {
    host_.AddImage(Widget());
    // A press of any button gives the picture the keyboard; the Tab key passes it by.
    Widget()->setFocusPolicy(Qt::ClickFocus);
    Widget()->installEventFilter(this);
  }
  ~ImagePeer() override { host_.RemoveImage(Widget()); }

 protected:
  // update() only schedules a paint, and Qt merges several such requests into one.
  void SyncContent() override { Widget()->update(); }

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        Button(*static_cast<QMouseEvent*>(event));
        return true;
      case QEvent::MouseMove:
        Move(*static_cast<QMouseEvent*>(event));
        return true;
      case QEvent::ToolTip:
        ShowToolTip(*static_cast<QHelpEvent*>(event));
        return true;
      case QEvent::Wheel:
        Wheel(*static_cast<QWheelEvent*>(event));
        return true;
      case QEvent::KeyPress:
        // Told, and left to go on to the window as a key the picture does not use.
        KeyPress(*static_cast<QKeyEvent*>(event));
        return false;
      default:
        return false;
    }
  }

 private:
  static ShiftState ToShift(Qt::KeyboardModifiers modifiers) {
    return {.shift = modifiers.testFlag(Qt::ShiftModifier),
            .ctrl = modifiers.testFlag(Qt::ControlModifier),
            .alt = modifiers.testFlag(Qt::AltModifier)};
  }

  static std::optional<MouseButton> ToButton(Qt::MouseButton button) {
    switch (button) {
      case Qt::LeftButton: return MouseButton::Left;
      case Qt::RightButton: return MouseButton::Right;
      case Qt::MiddleButton: return MouseButton::Middle;
      // Further buttons, such as back and forward, have no counterpart; Button drops them.
      default: return std::nullopt;
    }
  }

  void Button(const QMouseEvent& event) {
    const std::optional<MouseButton> button = ToButton(event.button());
    if (!button) return;
    // The moves before a press or a release come first.
    DeliverMove();
    const QPoint at = event.position().toPoint();
    const ShiftState shift = ToShift(event.modifiers());
    switch (event.type()) {
      case QEvent::MouseButtonPress:
        if (image_.OnMouseDown) host_.Run([&] { image_.OnMouseDown(*button, shift, at.x(), at.y()); });
        break;
      case QEvent::MouseButtonRelease:
        if (image_.OnMouseUp) host_.Run([&] { image_.OnMouseUp(*button, at.x(), at.y()); });
        break;
      default:
        if (*button != MouseButton::Left) {
          if (image_.OnMouseDown) host_.Run([&] { image_.OnMouseDown(*button, shift, at.x(), at.y()); });
        } else if (image_.OnDblClick) {
          host_.Run([&] { image_.OnDblClick(at.x(), at.y()); });
        }
        break;
    }
  }

  void Move(const QMouseEvent& event) {
    if (event.buttons() == Qt::NoButton) return;
    // Moves to x = 10, 20 and 30 before the loop's next pass overwrite one another, and the
    // handler is called once, with 30.
    waitingMove_ = event.position().toPoint();
    if (moveQueued_) return;
    moveQueued_ = true;
    // With this peer as the context object, Qt discards the queued call if the peer is destroyed
    // first.
    QMetaObject::invokeMethod(
        this,
        [this] {
          // Cleared before the handler runs, so that a move arriving during it queues a pass of
          // its own.
          moveQueued_ = false;
          DeliverMove();
        },
        Qt::QueuedConnection);
  }

  void DeliverMove() {
    // Nothing is waiting when a press or release has already delivered the move ahead of the
    // queued call.
    if (!waitingMove_) return;
    const QPoint at = *waitingMove_;
    // Emptied before the handler is called, so that events processed inside it can't deliver the
    // same place twice.
    waitingMove_.reset();
    if (image_.OnMouseMove) host_.Run([&] { image_.OnMouseMove(at.x(), at.y()); });
  }

  // A wheel with fine steps tells a notch once its turns add up to one.
  void Wheel(const QWheelEvent& event) {
    constexpr int kNotch = 120;
    wheelTurn_ += event.angleDelta().y();
    const int steps = wheelTurn_ / kNotch;
    if (steps == 0) return;
    wheelTurn_ -= steps * kNotch;
    DeliverMove();
    const QPoint at = event.position().toPoint();
    if (image_.OnMouseWheel) host_.Run([&] { image_.OnMouseWheel(steps, at.x(), at.y()); });
  }

  void KeyPress(const QKeyEvent& event) {
    const int key = VirtualKey(event);
    if (key != 0 && image_.OnKeyDown) host_.Run([&] { image_.OnKeyDown(key); });
  }

  void ShowToolTip(const QHelpEvent& event) {
    std::string text;
    if (image_.OnToolTip) host_.Run([&] { text = image_.OnToolTip(event.pos().x(), event.pos().y()); });
    if (text.empty()) {
      QToolTip::hideText();
      return;
    }
    // The tip goes once the pointer leaves the place it rests on.
    constexpr int kRestRadius = 3;
    // For a pointer at (50, 40) this is a 7 x 7 square covering 47 to 53 across and 37 to 43 down,
    // in the widget's coordinates.
    const QRect rest(event.pos() - QPoint(kRestRadius, kRestRadius), QSize(2 * kRestRadius + 1, 2 * kRestRadius + 1));
    QToolTip::showText(event.globalPos(), ToQString(text), Widget(), rest);
  }

  Image& image_;
  std::optional<QPoint> waitingMove_;
  bool moveQueued_ = false;
  int wheelTurn_ = 0;
};

class BevelPeer : public QtControlPeer {
 public:
  BevelPeer(Bevel& bevel, QWidget* parent, QtHost& host) : QtControlPeer(bevel, new QFrame(parent), host) {
    auto* frame = static_cast<QFrame*>(Widget());
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // The frame stays behind the controls it surrounds.
    frame->lower();
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  // A bevel has no content; its place and its enabled and visible state are handled by Sync.
  void SyncContent() override {}
};

}  // namespace

// The first matching cast wins, so a kind derived from another one in this chain has to be tested
// before its base. A control of a kind not listed gives nullptr, which callers must expect. The
// caller owns the peer, while the widget belongs to its Qt parent.
std::unique_ptr<QtControlPeer> MakeControlPeer(Control& control, QWidget* parent, QtHost& host) {
  std::unique_ptr<QtControlPeer> peer;
  if (auto* c = dynamic_cast<Label*>(&control))
    peer = std::make_unique<LabelPeer>(*c, parent, host);
  else if (auto* c = dynamic_cast<Edit*>(&control))
    peer = std::make_unique<EditPeer>(*c, parent, host);
  else if (auto* c = dynamic_cast<Button*>(&control))
    peer = std::make_unique<ButtonPeer>(*c, parent, host);
  else if (auto* c = dynamic_cast<CheckBox*>(&control))
    peer = std::make_unique<CheckBoxPeer>(*c, parent, host);
  else if (auto* c = dynamic_cast<ListBox*>(&control))
    peer = std::make_unique<ListBoxPeer>(*c, parent, host);
  else if (auto* c = dynamic_cast<ProgressBar*>(&control))
    peer = std::make_unique<ProgressBarPeer>(*c, parent, host);
  else if (auto* c = dynamic_cast<Memo*>(&control))
    peer = std::make_unique<MemoPeer>(*c, parent, host);
  else if (auto* c = dynamic_cast<StatusBar*>(&control))
    peer = std::make_unique<StatusBarPeer>(*c, parent, host);
  else if (auto* c = dynamic_cast<Image*>(&control))
    peer = std::make_unique<ImagePeer>(*c, parent, host);
  else if (auto* c = dynamic_cast<Bevel*>(&control))
    peer = std::make_unique<BevelPeer>(*c, parent, host);
  if (peer) {
    // The control keeps a plain pointer, so Unhook has to be called before the peer goes if the
    // control lives on.
    control.SetPeer(peer.get());
    peer->Sync();
  }
  return peer;
}

}  // namespace tk::qt
