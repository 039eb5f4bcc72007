#pragma once
#include <functional>
#include <string>

#include "model/ItemList.h"
#include "toolkit/Bitmap.h"

// What one rebuild of the object image reads from the main window.
struct ObjectImageInput {
  bool projectOpen = false;
  bool perspective = false;        // CheckBox1
  std::string_view distance;       // Edit4
  std::string_view angleX;         // Edit5
  std::string_view angleY;         // Edit6
  std::string_view angleZ;         // Edit7
  bool axisLines = true;           // BitBtn1's caption is "Выключить осевые линии"
  bool showPoints = true;
  bool showLines = true;
  int selectedPoint = 0;
  int selectedLine = 0;
  const ItemList* points = nullptr;
  const ItemList* lines = nullptr;
  const ItemList* groups = nullptr;
  bool previewActive = false;
  int previewSource = 0;
};

// Redraws the whole object image from the item texts. The working arrays are
// owned by the builder, of fixed capacity, and cleared at every call.
class ObjectImageBuilder {
 public:
  ObjectImageBuilder();
  ~ObjectImageBuilder();
  ObjectImageBuilder(const ObjectImageBuilder&) = delete;
  ObjectImageBuilder& operator=(const ObjectImageBuilder&) = delete;

  // `setStatus` receives the status line text of a failed check.
  void RebuildObject(const ObjectImageInput& input, tk::Bitmap& image,
                     const std::function<void(const std::string&)>& setStatus);

 private:
  struct Work;
  Work* work_;
};
