// The object image as SVG vectors: the same projection as the picture, unrounded,
// in the picture's order, parsed back as XML.
#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "base/ItemList.h"
#include "geometry/ObjectImage.h"
#include "tests/ProjectFileTestSupport.h"
#include "toolkit/HeadlessHost.h"

namespace {

// Checks the SVG text written by ObjectImageBuilder by parsing it back into a flat list of
// elements and comparing their names, attributes and order with values worked out by hand. Each
// test fills the fixture's lists and input, then calls Write(), which runs the builder and leaves
// its result, text and messages in the fixture. The expected positions come from the start view,
// where a point (X, Y, Z) lands at (229 + Y, 229 - Z), 229 being half of kSize. Nesting is lost in
// the flat list, so tests find shapes by index or with Named().
constexpr int kSize = 458;

// One element of the document with its attributes.
struct Element {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;
  // Throws if the attribute is missing or does not begin with a number, which ends the test as
  // failed.
  double Number(const std::string& attribute) const { return std::stod(attributes.at(attribute)); }
};

// The elements in document order; fails the test on XML that does not parse.
std::vector<Element> Elements(const std::string& svg) {
  std::vector<Element> elements;
  QXmlStreamReader reader(QByteArray::fromStdString(svg));
  // atEnd() also turns true at a parse error, so bad XML ends the loop and is reported by the
  // check after it.
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement()) {
      Element element{reader.name().toString().toStdString(), {}, {}};
      for (const QXmlStreamAttribute& attribute : reader.attributes())
        element.attributes[attribute.qualifiedName().toString().toStdString()] = attribute.value().toString().toStdString();
      elements.push_back(std::move(element));
    } else if (reader.isCharacters() && !reader.isWhitespace() && !elements.empty()) {
      // Text goes to the element started last, even if that one has already closed. This is enough
      // for labels, which have no children.
      elements.back().text += reader.text().toString().toStdString();
    }
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  return elements;
}

// Returns copies in document order, so an index into the result is a drawing order and the
// argument may be a temporary.
std::vector<Element> Named(const std::vector<Element>& elements, const std::string& name) {
  std::vector<Element> found;
  for (const Element& e : elements)
    if (e.name == name) found.push_back(e);
  return found;
}

class ObjectImageSvgTest : public ::testing::Test {
 protected:
  ObjectImageSvgTest() {
    input.projectOpen = true;
    input.distance = "1000";
    input.angleX = "0";
    input.angleY = "0";
    input.angleZ = "0";
    input.axisLines = false;
    // The input keeps pointers to the fixture's lists, so a test can fill them at any time before
    // Write().
    input.points = &points;
    input.lines = &lines;
    input.groups = &groups;
  }

  std::vector<Element> Write() {
    // Cleared first so that a second Write() in one test shows only its own output and messages.
    svg.clear();
    messages.clear();
    drawn = builder.WriteSvg(input, kSize, kSize, svg, [this](const std::string& text) { messages.push_back(text); });
    if (!drawn) return {};
    return Elements(svg);
  }

  tk::HeadlessHost host;  // its fonts measure the labels
  ItemList points, lines, groups;
  ObjectImageInput input;
  ObjectImageBuilder builder;
  std::string svg;
  std::vector<std::string> messages;
  bool drawn = false;
};

TEST_F(ObjectImageSvgTest, DrawsEachSegmentAsALineAndEachPointAsAUnitSquare) {
  points.Assign({"0| X=0| Y=0| Z=0| COL=clred", "", "2| X=0| Y=100| Z=50| COL=clYellow"});
  lines.Assign({"0| P1=0| P2=2| COL=cllime", "", "2| P1=0| P2=1| COL=clred", "3| P1=2| P2=0| COL=nocolour"});
  const std::vector<Element> elements = Write();
  ASSERT_TRUE(drawn);
  ASSERT_FALSE(elements.empty());
  const Element& root = elements.front();
  EXPECT_EQ(root.name, "svg");
  EXPECT_EQ(root.attributes.at("version"), "1.1");
  EXPECT_EQ(root.attributes.at("viewBox"), "0 0 458 458");
  EXPECT_EQ(root.attributes.at("width"), "458");

  // The black background first, then the segments between points in use, then the points.
  const std::vector<Element> shapes = {elements.begin() + 1, elements.end()};
  ASSERT_EQ(shapes.size(), 6u);
  EXPECT_EQ(shapes[0].name, "rect");
  EXPECT_EQ(shapes[0].attributes.at("fill"), "#000000");
  // The background stands before the group, so the half-pixel shift does not move it.
  EXPECT_EQ(shapes[0].Number("width"), kSize);
  // Pixel centres: a projected position names a pixel, whose square starts there.
  EXPECT_EQ(shapes[1].name, "g");
  EXPECT_EQ(shapes[1].attributes.at("transform"), "translate(0.5 0.5)");
  const std::vector<Element> drawnLines = Named(shapes, "line");
  ASSERT_EQ(drawnLines.size(), 2u);
  EXPECT_EQ(drawnLines[0].attributes.at("stroke"), "#00ff00");
  // Point 2 has Y=100 and Z=50, so it lands at (229 + 100, 229 - 50) = (329, 179).
  EXPECT_EQ((std::vector{drawnLines[0].Number("x1"), drawnLines[0].Number("y1"), drawnLines[0].Number("x2"),
                         drawnLines[0].Number("y2")}),
            (std::vector<double>{229, 229, 329, 179}));
  // A name that is no colour name is drawn white, as in the picture.
  EXPECT_EQ(drawnLines[1].attributes.at("stroke"), "#ffffff");
  const std::vector<Element> squares = {shapes.begin() + 4, shapes.end()};
  ASSERT_EQ(squares.size(), 2u);
  // The square is centred on the position, 229 - 0.5 = 228.5. With the group's shift of 0.5 it
  // covers exactly the pixel from 229 to 230.
  EXPECT_EQ((std::vector{squares[0].Number("x"), squares[0].Number("y"), squares[0].Number("width")}),
            (std::vector<double>{228.5, 228.5, 1}));
  EXPECT_EQ(squares[0].attributes.at("fill"), "#ff0000");
  EXPECT_EQ(squares[1].attributes.at("fill"), "#ffff00");
}

TEST_F(ObjectImageSvgTest, KeepsTheProjectionUnrounded) {
  input.perspective = true;
  input.angleZ = "30";
  points.Assign({"0| X=0| Y=10| Z=0| COL=clred", "1| X=0| Y=0| Z=10| COL=clred"});
  lines.Assign({"0| P1=0| P2=1| COL=clwhite"});
  const std::vector<Element> drawnLines = Named(Write(), "line");
  ASSERT_EQ(drawnLines.size(), 1u);
  // Point 0 turned by 30 degrees about Z, towards the viewer's side, and in perspective.
  const double angle = 30 * M_PI / 180;
  // The turn leaves 10 * cos 30 = 8.660 across and 5 in depth. The perspective factor is 1 - 5 /
  // 1000 = 0.995, so x1 is about 237.617, where a rounded position would be 238.
  EXPECT_NEAR(drawnLines[0].Number("x1"), 229 + 10 * std::cos(angle) * (1 - 10 * std::sin(angle) / 1000), 1e-9);
  // Point 1 lies on the Z axis, so neither the turn nor the perspective moves it: 229 - 10 = 219.
  EXPECT_EQ(drawnLines[0].Number("y2"), 219);
}

TEST_F(ObjectImageSvgTest, CutsSegmentsToAFrameAroundTheImageAndLeavesOutFarPoints) {
  points.Assign({"0| X=0| Y=0| Z=0| COL=clred", "1| X=0| Y=1000000000| Z=0| COL=clred",
                 "2| X=0| Y=-1000000000| Z=1| COL=clred", "3| X=0| Y=0| Z=1000000000| COL=clred"});
  lines.Assign({"0| P1=0| P2=1| COL=clwhite", "1| P1=1| P2=2| COL=clwhite", "2| P1=1| P2=3| COL=clwhite"});
  const std::vector<Element> elements = Write();
  const std::vector<Element> drawnLines = Named(elements, "line");
  // The frame reaches one image width beyond each side; a segment wholly outside it is left out.
  ASSERT_EQ(drawnLines.size(), 2u);
  // The frame runs from -458 to 2 * 458 = 916, so the far end is cut at 916 and the near end stays
  // at 229.
  EXPECT_EQ((std::vector{drawnLines[0].Number("x1"), drawnLines[0].Number("x2")}), (std::vector<double>{229, 916}));
  EXPECT_EQ((std::vector{drawnLines[1].Number("x1"), drawnLines[1].Number("x2")}), (std::vector<double>{916, -458}));
  // The segment rises by one pixel over a width of 2e9. The cut at 916 = 229 + 687 comes 1e9 - 687
  // after its start, so y is just above 228.5.
  EXPECT_NEAR(drawnLines[1].Number("y1"), 229 - (1000000000.0 - 687) / 2e9, 1e-6);
  // The background and the one point inside the image.
  EXPECT_EQ(Named(elements, "rect").size(), 2u);
}

TEST_F(ObjectImageSvgTest, WritesTheAxesAndTheirLabelsOnTheirBoxes) {
  input.axisLines = true;
  const std::vector<Element> elements = Write();
  const std::vector<Element> drawnLines = Named(elements, "line");
  ASSERT_EQ(drawnLines.size(), 3u);
  // The second line is the Y axis, reaching 200 to each side of the centre.
  EXPECT_EQ((std::vector{drawnLines[1].Number("x1"), drawnLines[1].Number("x2")}), (std::vector<double>{29, 429}));
  const std::vector<Element> labels = Named(elements, "text");
  ASSERT_EQ(labels.size(), 3u);
  const tk::TextSize size = tk::Fonts().Measure(tk::Font{"courier new", 12, tk::clWhite}, "Y");
  EXPECT_EQ(labels[1].text, "Y");
  // SVG places text by its baseline, so y is the top of the box plus the font's ascent.
  EXPECT_EQ((std::vector{labels[1].Number("x"), labels[1].Number("y")}),
            (std::vector<double>{429, 229.0 + size.ascent}));
  EXPECT_EQ(labels[1].attributes.at("fill"), "#ffffff");
  // 12 points at 96 pixels per inch are 16 pixels.
  EXPECT_EQ(labels[1].Number("font-size"), 16);
  // Each label stands on a box of the background colour of the text's size.
  const std::vector<Element> boxes = Named(elements, "rect");
  // The background comes first, then one box per label, so index 2 is the box of Y.
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ((std::vector{boxes[2].Number("x"), boxes[2].Number("y"), boxes[2].Number("width"), boxes[2].Number("height")}),
            (std::vector<double>{429, 229, static_cast<double>(size.width), static_cast<double>(size.height)}));
}

TEST_F(ObjectImageSvgTest, DrawsTheSubProjectsPlacedAndSaysWhichCannotBeDrawn) {
  TempDir dir;
  WriteBytes(dir.File("house.txt"),
             ProjectFileBytes({"0| X=10| Y=0| Z=0| COL=clred", "1| X=10| Y=0| Z=20| COL=clblue"},
                              {"0| P1=0| P2=1| COL=claqua"}));
  // The second file does not exist. It must cost one message without stopping the drawing of the
  // first.
  groups.Assign({dir.File("house.txt") + "| X=100| Y=0| Z=0| A=0| B=0| G=90", dir.File("none.txt") + "| X=0| Y=0| Z=0| A=0| B=0| G=0"});
  const std::vector<Element> elements = Write();
  ASSERT_TRUE(drawn);
  // Its points first, its segment over them, turned by 90 degrees about Z and moved by X.
  const std::vector<Element> shapes = {elements.begin() + 3, elements.end()};
  ASSERT_EQ(shapes.size(), 3u);
  EXPECT_EQ(shapes[0].name, "rect");
  EXPECT_EQ(shapes[2].name, "line");
  EXPECT_EQ(shapes[2].attributes.at("stroke"), "#00ffff");
  // The turn takes (10, 0, 0) to (0, 10, 0), hence 229 + 10 = 239. The move by X changes only the
  // depth and does not show here.
  EXPECT_NEAR(shapes[2].Number("x1"), 239, 1e-9);
  EXPECT_NEAR(shapes[2].Number("y1"), 229, 1e-9);
  EXPECT_NEAR(shapes[2].Number("x2"), 239, 1e-9);
  EXPECT_NEAR(shapes[2].Number("y2"), 209, 1e-9);
  EXPECT_EQ(messages, std::vector<std::string>{
                          "Ошибка19: путь к присоединённому файлу указан неверно. Продолжение построения объекта..."});
}

TEST_F(ObjectImageSvgTest, RefusesAsThePictureRefuses) {
  // The angle must be a whole number, and the message names the axis.
  input.angleX = "1.5";
  Write();
  EXPECT_FALSE(drawn);
  EXPECT_EQ(messages, std::vector<std::string>{"Ошибка22: создание объекта прервано: неверная запись угла поворота по оси X"});
  input.projectOpen = false;
  // The angle is made valid again so that the closed project is the only reason to refuse, and
  // that refusal gives no message.
  input.angleX = "0";
  Write();
  EXPECT_FALSE(drawn);
  EXPECT_TRUE(messages.empty());
}

}  // namespace
