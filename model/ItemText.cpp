/*
 * Builds the texts of point and line items by joining a number and labelled fields, unchecked.
 */
#include "model/ItemText.h"

std::string PointItemText(int number, std::string_view x, std::string_view y, std::string_view z,
                          std::string_view color) {
  std::string item = std::to_string(number);
  item.append("| X=").append(x);
  item.append("| Y=").append(y);
  item.append("| Z=").append(z);
  // The colour must stay last: ReadPointItem takes everything after the fourth "=" as its text.
  item.append("| COL=").append(color);
  return item;
}

std::string LineItemText(int number, std::string_view p1, std::string_view p2, std::string_view color) {
  std::string item = std::to_string(number);
  item.append("| P1=").append(p1);
  item.append("| P2=").append(p2);
  item.append("| COL=").append(color);
  return item;
}
