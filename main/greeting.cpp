/*
 * Builds the greeting screen from top to bottom, then waits for one key. DrawGreeting paints the
 * frame, the logo panel, the advertising rows and the version bar; WriteRow handles rows that
 * change colour midway. Greeting adds the status line, reads the key and shows the information
 * text if it was F2. Colours are set on the screen and stay in force for later writes, so the
 * order of the calls matters.
 */
#include "main/greeting.h"

#include "kit/app_frame.h"
#include "kit/colours.h"
#include "kit/keys.h"
#include "kit/lesson_viewer.h"
#include "kit/panels.h"
#include "kit/prompts.h"
#include "kit/screen_state.h"
#include "kit/write.h"
#include "main/screen.h"
#include "platform/random.h"

namespace zorbix {
namespace {

// The block letters Z O R B I, eight rows from panel column 3 (a blank column keeps
// the Z off the frame).
constexpr const char* kLogoLetters[8] = {
    " ═══════╗    ╔══════╗    ╔══════╗    ╔══════╗    ══╦══",
    "       ╔╝    ║      ║    ║      ║    ║      ║      ║  ",
    "      ╔╝     ║      ║    ║      ║    ║      ║      ║  ",
    "     ╔╝      ║      ║    ╠═════╦╝    ╠══════╣      ║  ",
    "    ╔╝       ║      ║    ║     ╚╗    ║      ║      ║  ",
    "   ╔╝        ║      ║    ║      ║    ║      ║      ║  ",
    "  ╔╝         ║      ║    ║      ║    ║      ║      ║  ",
    " ╚═══════    ╚══════╝    ║      ║    ╚══════╝    ══╩══",
};

// The last letter, X, from panel column 62.
constexpr const char* kLogoLastLetter[8] = {
    "╗      ╔", "╚╗    ╔╝", " ╚╗  ╔╝ ", "  ╚╗╔╝  ", "  ╔╝╚╗  ", " ╔╝  ╚╗ ", "╔╝    ╚╗", "╝      ╚",
};

// A stretch of text in a single colour; WriteRow joins several into a row.
struct Piece {
  const char* text;
  uint8_t attr;
};

constexpr uint8_t kTextAttr = kit::Attr(kit::kYellow);
constexpr uint8_t kHighlightAttr = kit::Attr(kit::kWhite, kit::kBlue);
// White 15 on green 2 gives 2 * 16 + 15 = 47.
constexpr uint8_t kStrongHighlightAttr = kit::Attr(kit::kWhite, kit::kGreen);

// The position is set once, and each piece goes on where the last one ended. In row 16 "Für "
// fills columns 3 to 6, so the highlighted piece starts at 7 and, being 23 cells long, ends at 29.
void WriteRow(int row, std::initializer_list<Piece> pieces) {
  kit::Write(kit::InlineAt(3, row));
  for (const Piece& piece : pieces) kit::Write(kit::InlineAttr(piece.attr), piece.text);
}

void DrawGreeting() {
  ClearScreen();
  kit::AppFrame(kit::kFrameAttr, false);
  kit::Write(kit::InlineAt(65, 2), "[F2]= I N F O");
  kit::TitleBar(2, 2, kit::kMagenta, kit::kYellow, " BEGRÜSSUNG ");

  {
    // While this scope lasts, positions count inside the panel; the rows below the logo use screen
    // positions and must come after it.
    const kit::WindowScope panelWindow;
    kit::OpenPanel({5, 4, 72, 10}, {kit::kSingleLines, kit::kBlue, kit::kYellow, kit::kYellow});
    for (int i = 0; i < 8; ++i) {
      // Panel row 2 + i skips the frame's top row, so the eight logo rows fill rows 2 to 9 of the
      // ten. Column 3 of a panel starting at 5 is screen column 7.
      kit::Write(kit::InlineAttr(kit::kTaskBarAttr), kit::InlineAt(3, 2 + i), kLogoLetters[i]);
      kit::Write(kit::InlineAttr(kit::Attr(kit::kLightMagenta, kit::kBlue)),
                 kit::InlineAt(62, 2 + i), kLogoLastLetter[i]);
    }
  }
  kit::Write(kit::InlineNormal());

  kit::Write(kit::InlineAt(5, 14), kit::InlineAttr(kit::kReverseAttr),
             "     DER  IDEALE  TRAININGS - PARTNER  ZUR  UNTERSTUFEN - MATHEMATIK    ");
  WriteRow(16, {{"Für ", kTextAttr},
                {" Schule und Elternhaus ", kStrongHighlightAttr},
                {" bietet  ZORBIX  in jedem Lernbereich:", kTextAttr}});
  WriteRow(17, {{"Einführende ", kTextAttr},
                {" Lehrtexte ", kHighlightAttr},
                {" [ mit Datei THEMEN.ASC im aktuellen Verzeichnis ]", kTextAttr}});
  WriteRow(18, {{"Beispielhafte ", kTextAttr},
                {" Rechenfunktionen ", kHighlightAttr},
                {" zur  Demo, Simulation  und  Vertiefung.", kTextAttr}});
  WriteRow(19, {{"Bewertbare,flexible ", kTextAttr},
                {" Trainingseinheiten ", kHighlightAttr},
                {" zur Steigerung der Rechenfertigkeit.", kTextAttr}});
  WriteRow(20, {{"In  ausgewählten  Fällen ", kTextAttr},
                {" Teacher - Module ", kHighlightAttr},
                {" zum Erlernen von Grundtechniken.", kTextAttr}});
  WriteRow(21,
           {{"Kurz:    ", kTextAttr},
            {"   Mit  ZORBIX  hast Du Spaß und Erfolg beim Rechnen !   ", kStrongHighlightAttr}});

  // BlankRun takes no colour, so the reverse attribute has to be set before the two bars.
  kit::Write(kit::InlineAttr(kit::kReverseAttr));
  kit::BlankRun(3, 22, 76);
  kit::BlankRun(3, 23, 76);
  // Written after the bars, which would otherwise blank it. The number is a literal of its own,
  // apart from kVersion, and has to be changed here as well.
  kit::Write(kit::InlineAt(66, 22), "Version 4.8");
}

}  // namespace

void Greeting() {
  DrawGreeting();
  platform::SeedRandomFromClock();
  // StatusLine gets no colour either; this makes it white.
  kit::Write(kit::InlineAttr(kit::kWhiteAttr));
  kit::StatusLine(" W e i t e r  mit . . . <TASTE>");
  const kit::KeyPress key = kit::ReadKeyPress();
  if (key.IsScan(kit::kScanF2)) {
    // Both hints are 13 cells long, so this one covers the F2 hint completely.
    kit::Write(kit::InlineAt(65, 2), "<ESC> = MENUE");
    kit::ShowLesson("INFO.ASC", 1);
  }
}

}  // namespace zorbix
