#pragma once
// The model and its grouped sub-projects as the objects of an OBJ file.
#include <functional>
#include <string>
#include <string_view>

#include "base/ItemList.h"
#include "project/ObjWriter.h"

// The points in use of `points`, in number order, and the segments in use of `lines`
// whose two ends are in use, as the object `name`; then every sub-project of `groups`
// that the picture draws, as an object named by its file's name, its points placed
// by its entry as the picture places them. A sub-project that cannot be read is
// passed over with its message through `setStatus`, as the picture passes it over.
// A number in an item that is no whole number raises ConvertError. Each object is
// handed to `each` as it is made and dropped after: many sub-projects would not fit
// in memory at once.
void ForEachModelObject(const ItemList& points, const ItemList& lines, const ItemList& groups, std::string_view name,
                        const std::function<void(const std::string&)>& setStatus,
                        const std::function<void(const ObjObject&)>& each);
