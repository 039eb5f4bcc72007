#pragma once
// The picture's selection: points and segments chosen in the object image by their
// numbers, beside the lists' own single selections. It follows the model: an item
// that becomes empty leaves it, and a list emptied or replaced whole empties its half.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/ItemList.h"
#include "model/Model.h"

class ItemSelection {
 public:
  ItemSelection(ItemList& points, ItemList& lines);
  ItemSelection(const ItemSelection&) = delete;
  ItemSelection& operator=(const ItemSelection&) = delete;

  bool HasPoint(int number) const { return points_.Has(number); }
  bool HasLine(int number) const { return lines_.Has(number); }
  // Numbers outside 0 .. 20000 are never selected.
  void SetPoint(int number, bool selected) { points_.Set(number, selected); }
  void SetLine(int number, bool selected) { lines_.Set(number, selected); }
  int PointCount() const { return points_.count; }
  int LineCount() const { return lines_.count; }
  bool Empty() const { return points_.count == 0 && lines_.count == 0; }
  void Clear();

  // One flag a number, 0 .. 20000.
  std::span<const std::uint8_t> PointFlags() const { return points_.flags; }
  std::span<const std::uint8_t> LineFlags() const { return lines_.flags; }
  // The selected numbers, in ascending order.
  std::vector<int> Points() const { return points_.Numbers(); }
  std::vector<int> Lines() const { return lines_.Numbers(); }

 private:
  // One half of the selection, following one list.
  struct Half : ItemList::Observer {
    explicit Half(ItemList& list);
    ~Half() override;
    bool Has(int number) const {
      return number >= 0 && number < kNumberCount && flags[static_cast<std::size_t>(number)] != 0;
    }
    void Set(int number, bool selected);
    void Clear();
    std::vector<int> Numbers() const;

    void ItemChanged(int index) override;
    void ItemAppended(int) override {}
    void ItemsReset() override { Clear(); }
    void ItemsRemoved(int index) override;

    ItemList& list;
    std::array<std::uint8_t, kNumberCount> flags{};
    int count = 0;
  };

  Half points_;
  Half lines_;
};

// The status line's account of the selection: "Выделено: точек P, отрезков S".
std::string SelectionCountText(const ItemSelection& selection);

// Every point of the model in use whose item holds whole numbers, and every segment
// in use between two such points: what the picture draws of the project.
void SelectEverything(ItemSelection& selection, const WireModel& model);
// Adds every segment in use whose two ends are selected points.
void SelectSegmentsBetweenSelectedPoints(ItemSelection& selection, const WireModel& model);

// The selected points and, with them, the ends of the selected segments, in ascending
// order: the points a copy or a transformation of the selection takes.
std::vector<int> PointsWithSegmentEnds(const WireModel& model, const ItemSelection& selection);

// Deletes the selected points and segments as DeletePoint and DeleteLine do: a point
// takes every segment that ends in it, compared by value, with it. Every line item
// is read before anything changes, so that one holding no whole number raises
// ConvertError with the model as it was. The counts of the items deleted.
struct DeletedCounts {
  int points = 0, lines = 0;
};
DeletedCounts DeleteSelected(WireModel& model, const ItemSelection& selection);
