/*
 * Draws the two result screens of an interval, the class table and the chart of the largest
 * classes, and looks up a class by its number. Both screens paint the header, a panel and their
 * content, then leave the keys to a shared loop that draws the buttons and returns a ScreenChoice.
 * They do not call each other: the caller goes by the returned key, and a switched sort mode shows
 * when the table is drawn again. Each also stores its background in the session for code that
 * draws on the status row afterwards.
 */
#include "divisorclasses/class_screens.h"

#include <algorithm>
#include <string>

#include "divisorclasses/window_toolkit.h"
#include "kit/colours.h"
#include "kit/entry_fields.h"
#include "kit/keys.h"
#include "kit/number_format.h"
#include "kit/panels.h"
#include "kit/write.h"
#include "platform/console.h"
#include "probability/bar_chart.h"

namespace divisorclasses {
namespace {

using kit::InlineAt;
using kit::InlineAttr;
using kit::InlineColour;

// The class table: four columns of 15 classes, 19 characters wide, from row 5.
constexpr int kTableColumns[] = {3, 22, 41, 60};
constexpr int kColumnWidth = 19;
constexpr int kClassesPerColumn = 15;

// The chart of the largest classes.
constexpr int kChartBaseRow = 16;
constexpr int kChartHeight = 12;
constexpr int kMaxBarWidth = 12;

// Reads the class number on the status row; false for Esc.
bool ReadClassNumber(int background, int& classNumber) {
  ClearStatusRow(1, SolidAttr(background));
  kit::Write(InlineAt(30, kStatusRow), InlineColour(kit::kWhite), "Klasse eingeben:");
  int16_t c = 0;
  // Accepts kFirstClass up to kLastClass - 1. ComputeClasses also gathers larger divisor counts
  // under kLastClass, so that number does not stand for a single class; 1 and 130 are read again,
  // 129 is taken.
  do {
    if (kit::ReadNumberField(48, kStatusRow, 3, c)) return false;
  } while (c < kFirstClass || c >= kLastClass);
  classNumber = c;
  return true;
}

// Reads keys until one the screen acts on; the class number is read after "K", and Esc in
// its field draws the buttons again.
ScreenChoice ReadChoice(int background, bool withSort, void (*drawButtons)(const Session&),
                        const Session& session) {
  for (;;) {
    drawButtons(session);
    for (;;) {
      const kit::KeyPress key = kit::UpperCased(kit::ReadKeyPress());
      if (key.Is(kit::kEnter) || key.Is(kit::kEsc) || (withSort && key.Is('S'))) return {key.code};
      if (key.Is('K')) break;
    }
    int classNumber = 0;
    if (ReadClassNumber(background, classNumber)) return {'K', classNumber};
  }
}

void TableButtons(const Session& session) {
  kit::FullScreenWindow();
  // The label names the order that S would switch to, not the current one. Its first character
  // lands on column 11, so the S at column 12 covers the second blank, just before the underscore.
  KeyButton(10, kit::kBlue,
            session.sortMode == kSortByCount ? "  _ortier n. Kl  " : "  _ortier n. Anz ", 'S', 12);
  KeyButton(30, kit::kMagenta, "  _lasse wählen  ", 'K', 32);
  Button(50, kStatusRow, kRaised, kBlocks, kit::kCyan, kit::kWhite, " <─┘ Diagramm ");
  Button(67, kStatusRow, kRaised, kBlocks, kit::kCyan, kit::kWhite, " ESC ");
}

void ChartButtons(const Session&) {
  kit::FullScreenWindow();
  KeyButton(30, kit::kMagenta, "  _lasse wählen  ", 'K', 32);
  Button(50, kStatusRow, kRaised, kBlocks, kit::kCyan, kit::kWhite, " <─┘ Tabelle  ");
  Button(67, kStatusRow, kRaised, kBlocks, kit::kCyan, kit::kWhite, " ESC ");
}

// One row of the class table, exactly 19 characters.
void TableRow(const ClassEntry& entry, const Interval& interval) {
  const uint8_t blue = kit::kBlue;
  const double share = SharePercent(entry.count, interval);
  // 100 percent takes one decimal, so the row keeps its 19 characters.
  const int decimals = share >= 99.995 ? 1 : 2;
  // The widths add up to 5 + 1 + 5 + 1 + 5 + 2 = 19, which is kColumnWidth.
  kit::Write(InlineAttr(blue * 16 + kit::kYellow), kit::Num(entry.number, 5),
             InlineColour(kit::kLightGrey), "│", InlineColour(kit::kLightCyan),
             kit::Num(entry.count, 5), InlineColour(kit::kLightGrey), "│",
             InlineColour(kit::kWhite), kit::Fixed(share, 5, decimals), "% ");
}

void DrawClassTable(const Session& session) {
  const std::vector<ClassEntry>& classes =
      session.sortMode == kSortByCount ? session.byCount : session.byClass;
  // byCount also holds the empty classes, sorted to its end, so the number of non-empty entries is
  // also the index where drawing must stop.
  const int shown = static_cast<int>(std::count_if(
      classes.begin(), classes.end(), [](const ClassEntry& e) { return e.count > 0; }));
  for (int column = 0; column < 4; ++column) {
    kit::SetWindow(kTableColumns[column], 5, kColumnWidth, 19);
    kit::Write(InlineAt(1, 1), InlineAttr(kit::Attr(kit::kYellow, kit::kLightGrey)), "  Kl ",
               InlineColour(kit::kBlack), "│", InlineColour(kit::kLightCyan), " Anz ",
               InlineColour(kit::kBlack), "│", InlineColour(kit::kWhite), " Proz  ");
    for (int row = 0; row < kClassesPerColumn; ++row) {
      // Fills column by column: entry 15 opens the second column. There is room for 4 * 15 = 60
      // classes; 2..99999 has 59.
      const int index = column * kClassesPerColumn + row;
      if (index >= shown) continue;
      kit::Write(InlineAt(1, 3 + row));
      TableRow(classes[index], session.interval);
    }
  }
}

}  // namespace

void ResultHeader(int background, int frameColour, int textColour, const Interval& shown) {
  platform::ScreenModel& screen = platform::Screen();
  kit::FullScreenWindow();
  screen.SetAttribute(SolidAttr(background));
  screen.ClearWindow();
  TitledBox(3, 1, 0, background, frameColour, textColour, std::string(72, ' '));
  kit::Write(InlineAt(6, 2), "Intervall [ ", shown.lower, "...", shown.upper, " ]");
}

std::string TopListLine(const ClassCounts& counts) {
  constexpr size_t kMostWideNumbers = 9;
  // Nine numbers at 6 columns take 54, ten at 5 take 50; with T#48 the ten make a line of 18 + 50
  // + 2 = 70.
  const int width = counts.topList.size() > kMostWideNumbers ? 5 : 6;
  std::string line = " Höchste: T#" + std::to_string(counts.highest) + " = {";
  for (int32_t n : counts.topList) line += kit::Num(n, width);
  return line + "} ";
}

ScreenChoice ClassTableScreen(Session& session) {
  session.background = kit::kLightGrey;
  ResultHeader(kit::kLightGrey, kit::kWhite, kit::kBlack, session.interval);
  // byClass gives the number of classes in either order, since byCount has the empty ones too.
  kit::Write(InlineAt(34, 2), "│ ", static_cast<int>(session.byClass.size()),
             session.sortMode == kSortByCount ? "  TeilerKlassen nach Anzahl sortiert"
                                              : "  TeilerKlassen nach Klassen sortiert");
  BlockPanel(2, 4, 78, 21, kRaised, kit::kBlue);
  DrawClassTable(session);
  kit::SetWindow(2, 4, 78, 21);
  kit::Write(InlineAt(3, 20), InlineAttr(kit::Attr(kit::kWhite, kit::kGreen)),
             TopListLine(session.counts));
  const ScreenChoice choice = ReadChoice(kit::kLightGrey, true, TableButtons, session);
  // Switched after drawing, so the screen still shows the old order until the next call.
  if (choice.key == 'S')
    session.sortMode = session.sortMode == kSortByCount ? kSortByClass : kSortByCount;
  return choice;
}

ScreenChoice TopClassesChart(Session& session) {
  session.background = kit::kBlue;
  ResultHeader(kit::kBlue, kit::kLightCyan, kit::kYellow, session.interval);
  const std::vector<ClassEntry> largest = LargestClasses(session.byCount, session.interval);
  const int m = static_cast<int>(largest.size());
  kit::Write(InlineAt(34, 2), "│     Die  Top - ", m, "  der TeilerKlassen  ");
  BlockPanel(2, 4, 78, 21, kRaised, kit::kLightGrey);
  kit::SetWindow(2, 4, 78, 20);
  // Without bars 68 / m would divide by zero.
  if (m > 0) {
    // Ten bars get 68 / 10 - 1 = 5 columns; three would get 21 and are held to 12.
    const int barWidth = std::min(68 / m - 1, kMaxBarWidth);
    const int left = m > 9 ? 10 : 7;
    const bool wide = barWidth >= 5;
    const int labelWidth = wide ? 4 : 2;
    probability::ChartData chart;
    for (const ClassEntry& entry : largest)
      chart.push_back(static_cast<double>(entry.count) / session.interval.size());
    probability::DrawBarChart(chart, kChartBaseRow, left, kChartHeight, barWidth, kit::kLightGrey,
                              kit::kBlack, kit::kLightGreen);
    platform::Screen().SetAttribute(kit::Attr(kit::kWhite, kit::kLightGrey));
    // Starts each label labelWidth columns before the last column of its bar: with ten bars the
    // first is at 10 + 6 - 4 - 1 = 11, the bar's own first column.
    for (int q = 1; q <= m; ++q)
      kit::Write(InlineAt(left + q * (barWidth + 1) - labelWidth - 1, kChartBaseRow + 1), "T#",
                 largest[q - 1].number);
    // The strip leaves its yellow on magenta set, and the percentages below are written in it
    // without naming a colour.
    kit::Write(InlineAt(left - 5, kChartBaseRow + 2), "     ",
               InlineAttr(kit::Attr(kit::kYellow, kit::kMagenta)),
               std::string(m * (barWidth + 1) + 1, ' '));
    for (int q = 1; q <= m; ++q)
      kit::Write(InlineAt(left + q * (barWidth + 1) - labelWidth - 1, kChartBaseRow + 2),
                 kit::Fixed(chart[q - 1] * 100, labelWidth, wide ? 1 : 0), "%");
  }
  return ReadChoice(kit::kBlue, false, ChartButtons, session);
}

int32_t FindClass(const Session& session, int k) {
  for (const ClassEntry& entry : session.byClass)
    if (entry.number == k) return entry.count;
  WarningBox(" Klasse existiert nicht !! ");
  // Callers go on in screen coordinates, so the full window is set again after the box.
  kit::FullScreenWindow();
  return 0;
}

}  // namespace divisorclasses
