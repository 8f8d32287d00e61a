#include "ui/qt/QtListView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <functional>

#include "ui/qt/QtListModel.h"
#include "ui/qt/QtMouse.h"

namespace gv::qtk {
namespace {

class TListTree final : public QTreeView {
 public:
  using QTreeView::QTreeView;
  std::function<void(tk::TMouseButton, int, int)> OnPress;
  std::function<void(int, int)> OnMove;
  std::function<void()> OnMenuKey;

  // The view lays its rows out late, in its next paint, and answers a
  // column's new width later still, each with a paint of its own. Laid out
  // in a queued call instead, which runs before the window's paint (posted
  // at low priority), a changed list is painted once.
  void LayOutBeforePaint() {
    if (layoutQueued_) return;
    layoutQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          layoutQueued_ = false;
          executeDelayedItemsLayout();
          updateGeometries();
          viewport()->update();
        },
        Qt::QueuedConnection);
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    const bool menuKey = e->key() == Qt::Key_Menu && e->modifiers() == Qt::NoModifier;
    const bool shiftF10 = e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier;
    if ((menuKey || shiftF10) && OnMenuKey) {
      e->accept();
      OnMenuKey();
      return;
    }
    QTreeView::keyPressEvent(e);
  }
  // Uniform row heights are measured once; measure again once the skin and
  // font have reached the view.
  bool event(QEvent* e) override {
    const bool handled = QTreeView::event(e);
    if (e->type() == QEvent::Polish || e->type() == QEvent::StyleChange || e->type() == QEvent::FontChange) {
      scheduleDelayedItemsLayout();
    }
    return handled;
  }
  // The press selects its row first, then the owner hears of it.
  void mousePressEvent(QMouseEvent* e) override {
    QTreeView::mousePressEvent(e);
    const QPoint p = e->position().toPoint();
    if (OnPress) OnPress(ToTkButton(e->button()), p.x(), p.y());
  }
  // Moving with a button held neither drags a selection nor starts Qt's own
  // drag: dragging out is the owner's business.
  void mouseMoveEvent(QMouseEvent* e) override {
    if (e->buttons() == Qt::NoButton) QTreeView::mouseMoveEvent(e);
    const QPoint p = e->position().toPoint();
    if (OnMove) OnMove(p.x(), p.y());
  }

 private:
  bool layoutQueued_ = false;
};

}  // namespace

TQtListView::TQtListView(QWidget* parent) : TQtControl(new TListTree(parent)) {
  auto* view = static_cast<TListTree*>(Widget());
  model_ = new TQtListModel(view);
  view->setModel(model_);
  view->setRootIsDecorated(false);
  view->setItemsExpandable(false);
  view->setIndentation(0);
  view->setUniformRowHeights(true);
  view->setSortingEnabled(false);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setSelectionBehavior(QAbstractItemView::SelectItems);
  view->setAlternatingRowColors(false);
  view->setDragEnabled(false);
  view->setAcceptDrops(false);
  view->setContextMenuPolicy(Qt::PreventContextMenu);
  view->setMouseTracking(true);
  view->setTextElideMode(Qt::ElideRight);
  view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  QHeaderView* header = view->header();
  header->setStretchLastSection(false);
  header->setMinimumSectionSize(0);
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setSectionsMovable(false);
  header->setSectionsClickable(false);

  view->OnPress = [this](tk::TMouseButton button, int x, int y) {
    if (OnMouseDown) OnMouseDown(button, x, y);
  };
  view->OnMove = [this](int x, int y) {
    if (OnMouseMove) OnMouseMove(x, y);
  };
  view->OnMenuKey = [this] {
    if (OnMenuKey) OnMenuKey();
  };
  QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view,
                   [this] { ViewSelectionChanged(); });
  const auto layOut = [view] { view->LayOutBeforePaint(); };
  QObject::disconnect(header, SIGNAL(sectionResized(int, int, int)), view, SLOT(columnResized(int, int, int)));
  QObject::connect(header, &QHeaderView::sectionResized, view, layOut);
  QObject::connect(model_, &QAbstractItemModel::rowsInserted, view, layOut);
  QObject::connect(model_, &QAbstractItemModel::rowsRemoved, view, layOut);
  QObject::connect(model_, &QAbstractItemModel::columnsInserted, view, layOut);
  QObject::connect(model_, &QAbstractItemModel::columnsRemoved, view, layOut);
}

TQtListView::~TQtListView() { DestroyWidget(); }

// Like a window's redraw switch: the view keeps its old picture until the
// update ends, and learns of all new rows in one step.
void TQtListView::BeginUpdate() {
  if (updateDepth_++ == 0) Widget()->setUpdatesEnabled(false);
}

void TQtListView::EndUpdate() {
  if (updateDepth_ == 0 || --updateDepth_ > 0) return;
  model_->Publish();
  Widget()->setUpdatesEnabled(true);
  ApplySelection();
  if (pendingScroll_) {
    const auto [row, partly] = *pendingScroll_;
    pendingScroll_.reset();
    DoScroll(row, partly);
  }
}

void TQtListView::ClearRows() {
  syncing_ = true;
  model_->ClearRows();
  syncing_ = false;
  selected_ = -1;
  pendingScroll_.reset();
}

void TQtListView::ClearColumns() {
  syncing_ = true;
  model_->SetColumns(0);
  syncing_ = false;
  widths_.clear();
}

void TQtListView::AddColumn(int width) {
  widths_.push_back(std::max(0, width));
  const int column = static_cast<int>(widths_.size()) - 1;
  syncing_ = true;
  model_->SetColumns(column + 1);
  syncing_ = false;
  Widget()->header()->resizeSection(column, widths_.back());
  if (column == 0) ApplySelection();
}

int TQtListView::ColumnCount() const { return static_cast<int>(widths_.size()); }

int TQtListView::ColumnWidth(int column) const {
  return column >= 0 && column < ColumnCount() ? widths_[static_cast<size_t>(column)] : 0;
}

int TQtListView::AddRow(const std::u16string& caption) {
  return model_->AddRow({ToQ(caption), false, {}}, updateDepth_ == 0);
}

int TQtListView::AddRow(const std::u16string& caption, const std::u16string& subItem) {
  return model_->AddRow({ToQ(caption), true, ToQ(subItem)}, updateDepth_ == 0);
}

int TQtListView::RowCount() const { return model_->RowTotal(); }

std::u16string TQtListView::RowCaption(int row) const {
  return ValidRow(row) ? FromQ(model_->Row(row).Caption) : std::u16string();
}

bool TQtListView::RowHasSubItem(int row) const { return ValidRow(row) && model_->Row(row).HasSubItem; }

std::u16string TQtListView::RowSubItem(int row) const {
  return ValidRow(row) ? FromQ(model_->Row(row).SubItem) : std::u16string();
}

int TQtListView::ItemIndex() const { return selected_; }

void TQtListView::SetItemIndex(int row) {
  ChangeSelection(ValidRow(row) ? row : -1);
  ApplySelection();
}

bool TQtListView::RowSelected(int row) const { return row >= 0 && row == selected_; }

void TQtListView::ScrollIntoView(int row, bool partlyVisibleIsEnough) {
  if (updateDepth_ > 0) {
    pendingScroll_ = std::make_pair(row, partlyVisibleIsEnough);
  } else {
    DoScroll(row, partlyVisibleIsEnough);
  }
}

void TQtListView::SetShowColumnHeaders(bool show) { Widget()->header()->setVisible(show); }

void TQtListView::SetRowSelect(bool rowSelect) {
  Widget()->setSelectionBehavior(rowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
  Widget()->setAllColumnsShowFocus(rowSelect);
  ApplySelection();
}

void TQtListView::SetSortingOff() { Widget()->setSortingEnabled(false); }

void TQtListView::SetHorizontalScrollBarHidden(bool hidden) {
  Widget()->setHorizontalScrollBarPolicy(hidden ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

bool TQtListView::HorizontalScrollBarHidden() const {
  return Widget()->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
}

int TQtListView::RowAt(int x, int y) const { return Widget()->indexAt(QPoint(x, y)).row(); }

QPoint TQtListView::MapToGlobal(int x, int y) const { return Widget()->viewport()->mapToGlobal(QPoint(x, y)); }

tk::TPoint TQtListView::SelectedRowScreenPoint() const {
  QTreeView* view = Widget();
  QRect r;
  if (ValidRow(selected_) && model_->columnCount() > 0 && selected_ < model_->rowCount())
    r = view->visualRect(model_->index(selected_, 0)).intersected(view->viewport()->rect());
  const QPoint at = view->viewport()->mapToGlobal(r.isEmpty() ? QPoint(0, 0) : r.bottomLeft());
  return {at.x(), at.y()};
}

QWidget* TQtListView::MouseWidget() const { return Widget()->viewport(); }

// Deselects the old row, then selects the new one, raising OnSelectItem for
// each; ItemIndex already tells the new state inside the handlers.
void TQtListView::ChangeSelection(int row) {
  if (row == selected_) return;
  const int old = selected_;
  selected_ = -1;
  if (old >= 0 && OnSelectItem) OnSelectItem(old, false);
  selected_ = row;
  if (row >= 0 && OnSelectItem) OnSelectItem(row, true);
}

void TQtListView::ApplySelection() {
  if (updateDepth_ > 0) return;
  QTreeView* view = Widget();
  QItemSelectionModel* selection = view->selectionModel();
  const bool autoScroll = view->hasAutoScroll();
  syncing_ = true;
  view->setAutoScroll(false);  // code selects without scrolling
  if (selected_ >= 0 && selected_ < model_->rowCount() && model_->columnCount() > 0) {
    const auto flags = QItemSelectionModel::ClearAndSelect |
                       (view->selectionBehavior() == QAbstractItemView::SelectRows ? QItemSelectionModel::Rows
                                                                                   : QItemSelectionModel::NoUpdate);
    selection->setCurrentIndex(model_->index(selected_, 0), flags);
  } else {
    selection->clearSelection();
  }
  view->setAutoScroll(autoScroll);
  syncing_ = false;
}

void TQtListView::DoScroll(int row, bool partlyVisibleIsEnough) {
  if (row < 0 || row >= model_->rowCount() || model_->columnCount() == 0) return;
  QTreeView* view = Widget();
  const QModelIndex index = model_->index(row, 0);
  const QRect r = view->visualRect(index);
  const QRect area = view->viewport()->rect();
  const bool partlyShown = r.bottom() >= area.top() && r.top() <= area.bottom();
  if (partlyVisibleIsEnough && partlyShown) return;
  if (r.top() < area.top()) {
    view->scrollTo(index, QAbstractItemView::PositionAtTop);
  } else if (r.bottom() > area.bottom()) {
    view->scrollTo(index, QAbstractItemView::PositionAtBottom);
  }
}

void TQtListView::ViewSelectionChanged() {
  if (syncing_) return;
  const QModelIndexList chosen = Widget()->selectionModel()->selectedIndexes();
  ChangeSelection(chosen.isEmpty() ? -1 : chosen.first().row());
}

}  // namespace gv::qtk
