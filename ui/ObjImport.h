#pragma once
#include <vector>

#include "model/Model.h"
#include "project/ObjReader.h"

// Appends one point for every vertex of the file, at its scaled whole coordinates,
// and its segments after them, as the constructors append: after the last entries
// of the lists, in the colours of the file. The caller has made sure of the room.
void AppendObjModel(WireModel& model, const ObjReadResult& file, const std::vector<WholePoint>& points);
