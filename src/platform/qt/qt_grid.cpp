// The Qt view of the grid control: a table widget that shows the grid's cells with their texts,
// types, colours and fonts, column widths and row heights, the heading row and column as the
// table's headers, and reports the user's clicks, moves, edits, picks, keys and row selections
// back to the grid as its User... actions.
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTableWidget>
#include <algorithm>

#include "platform/grid.h"
#include "platform/input.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_peers.h"

namespace vovida::platform::qt {

namespace qt_grid {

QString Str(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

QColor ToColor(Color c) {
  const Color rgb = ResolveColor(c);
  return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

// One grid width unit (about one character) in twips.
constexpr double TwipsPerWidthUnit = 105;

class GridPeer : public QtPeer, public QObject {
 public:
  GridPeer(Control& c, QWidget* parent) : QtPeer(c), table_(new QTableWidget(parent)) {
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table_->horizontalHeader()->setMinimumSectionSize(0);
    table_->verticalHeader()->setMinimumSectionSize(0);
    table_->viewport()->installEventFilter(this);
    table_->installEventFilter(this);
    QObject::connect(table_, &QTableWidget::currentCellChanged, table_, [this](int r, int c, int, int) {
      if (applying_ || r < 0 || c < 0) return;
      Guard([&] { Sheet().UserMoveTo(c + 1, r + 1); });
      Later([self = QPointer<QTableWidget>(table_), this] {
        if (self) SyncActive();
      });
    });
    QObject::connect(table_, &QTableWidget::itemChanged, table_, [this](QTableWidgetItem* item) {
      if (applying_ || !item) return;
      const int32_t col = item->column() + 1, row = item->row() + 1;
      const CellType type = Sheet().Style(col, row).type;
      if (type == CellType::Check) {
        const std::string v = item->checkState() == Qt::Checked ? "1" : "0";
        Guard([&] { Sheet().UserPick(col, row, v); });
      } else {
        const std::string text = item->text().toStdString();
        Guard([&] { Sheet().UserEdit(col, row, text); });
      }
      Later([self = QPointer<QTableWidget>(table_), this] {
        if (self) Refresh();
      });
    });
    QObject::connect(table_->itemDelegate(), &QAbstractItemDelegate::closeEditor, table_,
                     [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                       if (hint != QAbstractItemDelegate::SubmitModelCache) return;
                       Later([self = QPointer<QTableWidget>(table_), this] {
                         if (!self) return;
                         Guard([&] { Sheet().UserEnter(); });
                         SyncActive();
                       });
                     });
    QObject::connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, table_,
                     [this](int c) { Guard([&] { Sheet().UserClickCell(c + 1, 0); }); });
    QObject::connect(table_->verticalHeader(), &QHeaderView::sectionClicked, table_, [this](int r) {
      const bool extend = (QApplication::keyboardModifiers() & Qt::ShiftModifier) && anchorRow_ > 0;
      const int32_t row = r + 1;
      const int32_t first = extend ? std::min(anchorRow_, row) : row, last = extend ? std::max(anchorRow_, row) : row;
      if (!extend) anchorRow_ = row;
      Guard([&] { Sheet().UserSelect({-1, first, -1, last}); });
    });
    Refresh();
  }
  ~GridPeer() override {
    if (table_) {
      table_->blockSignals(true);
      table_->hide();
      table_->deleteLater();
    }
  }
  QWidget* Widget() const override { return table_; }

  void Update(Prop what) override {
    if (!table_) return;
    switch (what) {
      case Prop::Geometry: Place(); break;
      case Prop::Visible: table_->setVisible(c_.Visible()); break;
      case Prop::Enabled: table_->setEnabled(c_.Enabled()); break;
      case Prop::Focus:
        if (c_.HasFocus() && !table_->hasFocus()) table_->setFocus();
        break;
      case Prop::Content: ScheduleRefresh(); break;
      case Prop::Selection: SyncActive(); break;
      default: break;
    }
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (!table_) return false;
    if (watched == table_->viewport()) {
      if (e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        const QModelIndex at = table_->indexAt(m->position().toPoint());
        Guard([&] { Sheet().UserPressCell(at.isValid() ? at.column() + 1 : -1, at.isValid() ? at.row() + 1 : -1); });
      } else if (e->type() == QEvent::MouseButtonRelease) {
        Guard([&] { Sheet().UserReleaseCell(); });
      }
      return false;
    }
    if (watched == table_ && e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      const int16_t vk = KeyCodeOf(*k);
      if (vk == 0) return false;  // while a cell is edited its editor has the keys
      bool consumed = false;
      Guard([&] { consumed = input::KeyDown(c_, vk, ShiftOf(k->modifiers())); });
      if (vk == 13) {
        Guard([&] { Sheet().UserEnter(); });
        SyncActive();
        return true;
      }
      return consumed;
    }
    return false;
  }

 private:
  Grid& Sheet() const { return static_cast<Grid&>(c_); }

  void Place() {
    QPoint off;
    if (QtPeer* host = PeerOf(c_.Container())) off = host->ChildOffset();
    table_->setGeometry(ToPx(c_.Left()) + off.x(), ToPx(c_.Top()) + off.y(), ToPx(c_.Width()), ToPx(c_.Height()));
  }

  void ScheduleRefresh() {
    if (pending_) return;
    pending_ = true;
    Later([self = QPointer<QTableWidget>(table_), this] {
      if (!self) return;
      pending_ = false;
      Refresh();
    });
  }

  void SyncActive() {
    if (!table_) return;
    applying_ = true;
    const Grid& g = Sheet();
    if (table_->currentRow() != g.ActiveRow() - 1 || table_->currentColumn() != g.ActiveCol() - 1)
      table_->setCurrentCell(g.ActiveRow() - 1, g.ActiveCol() - 1, QItemSelectionModel::NoUpdate);
    applying_ = false;
  }

  void Refresh() {
    if (!table_) return;
    applying_ = true;
    const Grid& g = Sheet();
    const int rows = g.MaxRows(), cols = g.MaxCols();
    table_->setRowCount(rows);
    table_->setColumnCount(cols);
    QStringList colHeads, rowHeads;
    for (int c = 1; c <= cols; ++c) colHeads << Str(g.Text(c, 0));
    for (int r = 1; r <= rows; ++r) rowHeads << Str(g.Text(0, r));
    table_->setHorizontalHeaderLabels(colHeads);
    table_->setVerticalHeaderLabels(rowHeads);
    table_->verticalHeader()->setFixedWidth(std::max(ToPx(static_cast<float>(g.ColWidth(0) * TwipsPerWidthUnit)), 30));
    for (int c = 1; c <= cols; ++c) {
      const double w = g.ColWidth(c);
      table_->setColumnHidden(c - 1, w <= 0);
      if (w > 0) table_->setColumnWidth(c - 1, ToPx(static_cast<float>(w * TwipsPerWidthUnit)));
    }
    table_->setShowGrid(g.HorizontalLines() || g.VerticalLines());
    table_->setStyleSheet(QString("QTableWidget { gridline-color: %1; }").arg(ToColor(g.GridLineColor()).name()));
    table_->clearSpans();
    for (int r = 1; r <= rows; ++r) {
      // A row is at least as high as its largest font needs.
      double h = g.RowHeight(r);
      if (h > 0)
        for (int c = 1; c <= cols; ++c) h = std::max(h, 1.4 * g.Style(c, r).fontSize);
      table_->setRowHidden(r - 1, h <= 0);
      if (h > 0) table_->setRowHeight(r - 1, ToPx(static_cast<float>(h * 20)));
      for (int c = 1; c <= cols; ++c) Cell(g, c, r);
    }
    applying_ = false;
    SyncActive();
  }

  void Cell(const Grid& g, int c, int r) {
    const CellStyle& s = g.Style(c, r);
    const std::string text = g.Text(c, r);
    QTableWidgetItem* item = table_->item(r - 1, c - 1);
    if (!item) {
      item = new QTableWidgetItem;
      table_->setItem(r - 1, c - 1, item);
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const bool editable = s.type == CellType::Edit || s.type == CellType::Number || s.type == CellType::Integer;
    if (editable && g.Formula(c, r).empty()) flags |= Qt::ItemIsEditable;
    if (s.type == CellType::Check) {
      flags |= Qt::ItemIsUserCheckable;
      item->setCheckState(text == "1" ? Qt::Checked : Qt::Unchecked);
      item->setText(Str(s.items));
    } else {
      item->setText(Str(text));
    }
    item->setFlags(flags);
    const bool number = s.type == CellType::Number || s.type == CellType::Integer;
    Qt::Alignment a = Qt::AlignVCenter;
    if (s.align == CellAlign::Right || (s.align == CellAlign::General && number)) a |= Qt::AlignRight;
    else if (s.align == CellAlign::Centre || s.type == CellType::Button) a |= Qt::AlignHCenter;
    else a |= Qt::AlignLeft;
    item->setTextAlignment(a);
    if (s.back != CellDefaultColor) item->setBackground(ToColor(s.back));
    else if (s.type == CellType::Button) item->setBackground(QColor(225, 225, 225));
    else item->setBackground(QBrush());
    if (s.fore != CellDefaultColor) item->setForeground(ToColor(s.fore));
    else item->setForeground(QBrush());
    QFont f = table_->font();
    if (s.fontSize > 0) f.setPointSizeF(s.fontSize);
    f.setBold(s.bold || s.type == CellType::Button);
    item->setFont(f);
    // Text that overflows runs on over the empty cells to its right.
    if (s.overflow && !text.empty()) {
      int span = 1;
      while (c + span <= g.MaxCols() && g.Text(c + span, r).empty()) ++span;
      if (span > 1) table_->setSpan(r - 1, c - 1, 1, span);
    }
    if (s.type == CellType::Combo) {
      auto* box = qobject_cast<QComboBox*>(table_->cellWidget(r - 1, c - 1));
      if (!box) {
        box = new QComboBox;
        table_->setCellWidget(r - 1, c - 1, box);
        QObject::connect(box, &QComboBox::textActivated, table_, [this, c, r](const QString& t) {
          if (applying_) return;
          Guard([&] { Sheet().UserPick(c, r, t.toStdString()); });
        });
      }
      box->blockSignals(true);
      box->clear();
      box->addItems(Str(s.items).split('\t'));
      box->setCurrentText(Str(text));
      box->blockSignals(false);
    } else if (table_->cellWidget(r - 1, c - 1)) {
      table_->removeCellWidget(r - 1, c - 1);
    }
  }

  QPointer<QTableWidget> table_;
  bool applying_ = false, pending_ = false;
  int32_t anchorRow_ = 0;
};

}  // namespace qt_grid

std::unique_ptr<ControlPeer> MakeGridPeer(Control& c, QWidget* parent) {
  auto p = std::make_unique<qt_grid::GridPeer>(c, parent);
  for (Prop what : {Prop::Geometry, Prop::Enabled, Prop::Visible}) p->Update(what);
  return p;
}

}  // namespace vovida::platform::qt
