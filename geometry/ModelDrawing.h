#pragma once
// The model's points and segments as the object image and the demonstration both
// draw them: the numbers of the point items put into fixed working arrays, turned
// and projected by the caller, then the segments drawn between the projected points
// and the points set as pixels.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/ItemList.h"
#include "base/Points.h"
#include "geometry/ImageView.h"
#include "geometry/PixelPoint.h"
#include "geometry/SubProject.h"
#include "model/KeptNumbers.h"
#include "toolkit/Bitmap.h"

struct ModelDrawing {
  // The range of point numbers 0 .. 20000; point items beyond it are not drawn.
  static constexpr int kCapacity = 20001;

  std::array<TPoint3D, kCapacity> ModelPoints;
  std::array<TPoint2D, kCapacity> ScreenPoints;
  std::array<std::uint32_t, kCapacity> PointColors;
  // Points whose item is not empty: the only ones drawn and the only segment ends.
  // A compact table, as segments look up their ends in random order.
  std::array<bool, kCapacity> PointExists;
  // ScreenPoints rounded, for the points that exist.
  std::array<PixelPoint, kCapacity> PixelPoints;
  // The point items read, at most kCapacity.
  int pointCount = 0;
  // The storage the sub-projects are read into, kept from one drawing to the next.
  SubProjectBuffers subProjects;
  // The numbers of a drawing given the item texts alone, read afresh each time.
  KeptPoints pointsRead;
  KeptLines linesRead;

  // The numbers of the items of `points`: those of `kept` when it follows that
  // list, else every text read afresh.
  const KeptPoints& PointNumbers(const ItemList& points, const KeptPoints* kept);
  const KeptLines& LineNumbers(const ItemList& lines, const KeptLines* kept);

  // Sets every entry below the count afresh: a deleted point (an empty item) stands
  // at the origin and is not drawn. A number that is no whole number raises
  // ConvertError at its item, read from `texts`.
  void ReadPoints(const KeptPoints& numbers, const ItemList& texts);
  // Rounds the projected points to the pixels of an image of this size.
  void PlacePixels(const tk::Bitmap& image);
  // Takes the pixels placed of the points that exist into `drawn`: the box of all
  // that DrawSegments and DrawPoints draw in a pen of width 1.
  void AddDrawnPixels(PixelBox& drawn) const;
  // Whether a point read by ReadPoints can end a segment; item texts from a file
  // may name any number.
  bool Drawable(std::int32_t point) const {
    return point >= 0 && point < pointCount && PointExists[static_cast<std::size_t>(point)];
  }
  // Calls use(item, from, to, color) for every segment item between two drawable
  // points, in the list's order. A number that is no whole number raises
  // ConvertError at its item, read from `texts`, the segments before it used.
  template <class Use>
  void EachSegment(const KeptLines& numbers, const ItemList& texts, Use use) const {
    const std::span<const KeptLine> lines = numbers.Entries();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const KeptLine& line = lines[i];
      if (line.reading != ItemReading::Numbers) {
        if (line.reading == ItemReading::NoNumber) RaiseAt(texts, i);
        continue;
      }
      if (!Drawable(line.p1) || !Drawable(line.p2)) continue;
      use(i, static_cast<std::size_t>(line.p1), static_cast<std::size_t>(line.p2), line.color);
    }
  }
  // Every segment item between two drawable points, in its colour; the item at
  // `selectedLine` in a wide pen, those flagged in `wider` a pixel wider than the
  // others (Bitmap::WiderLineBetween). A number that is no whole number raises
  // ConvertError at its item, read from `texts`, the segments before it drawn. With
  // a look, each colour is taken through it at the depth of the segment's middle,
  // ModelPoints being turned.
  void DrawSegments(const KeptLines& numbers, const ItemList& texts, int selectedLine, tk::Bitmap& image,
                    const ColorLook* look = nullptr, std::span<const std::uint8_t> wider = {}) const;
  // Every point read, as a pixel of its colour; the point `selectedPoint` inside a
  // ring of its colour. With a look, at the depth of the turned point.
  void DrawPoints(int selectedPoint, tk::Bitmap& image, const ColorLook* look = nullptr) const;
  // A ring of one pixel around each point flagged, 7 pixels from where ScreenPoints
  // puts it, which leaves the point and what is drawn near it as they are.
  void DrawRings(std::span<const std::uint8_t> flagged, tk::Color color, tk::Bitmap& image) const;

 private:
  // Reads the segment item at `index`, which holds no whole number: it raises its
  // ConvertError.
  static void RaiseAt(const ItemList& texts, std::size_t index);
};
