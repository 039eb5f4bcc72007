#pragma once
// The points and segments of an OBJ file appended to a model, as "Импорт из OBJ..."
// and the command line's import take them: after the last entries of the lists, in
// the colours of the file.
#include "model/Model.h"
#include "project/ObjReader.h"

// Appends one point for every vertex of the file, placed and scaled to whole
// coordinates (ScaleVertices), and its segments after them. Nothing is appended when
// a coordinate leaves the whole numbers or the lists have no room for the file; the
// problem says which.
ObjProblem ImportObjModel(WireModel& model, const ObjReadResult& file, double scale, ObjPlacement placement);
