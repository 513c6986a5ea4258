#include "main/greeting.h"

#include "kit/app_frame.h"
#include "kit/keys.h"
#include "kit/lesson_viewer.h"
#include "kit/panels.h"
#include "kit/prompts.h"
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

struct Piece {
  const char* text;
  int attr;
};

void WriteRow(int row, std::initializer_list<Piece> pieces) {
  kit::Write(kit::InlineAt(3, row));
  for (const Piece& piece : pieces) kit::Write(kit::InlineAttr(piece.attr), piece.text);
}

void DrawGreeting() {
  ClearScreen();
  kit::AppFrame(3, false);
  kit::Write(kit::InlineAt(65, 2), "[F2]= I N F O");
  kit::TitleBar(2, 2, 5, 14, " BEGRÜSSUNG ");

  kit::OpenPanel(5, 4, 72, 10, 1, 1, 14, 14);
  for (int i = 0; i < 8; ++i) {
    kit::Write(kit::InlineAttr(30), kit::InlineAt(3, 2 + i), kLogoLetters[i]);
    kit::Write(kit::InlineAttr(29), kit::InlineAt(62, 2 + i), kLogoLastLetter[i]);
  }
  kit::Write(kit::InlineNormal());
  kit::FullScreenWindow();

  kit::Write(kit::InlineAt(5, 14), kit::InlineAttr(112),
             "     DER  IDEALE  TRAININGS - PARTNER  ZUR  UNTERSTUFEN - MATHEMATIK    ");
  WriteRow(16, {{"Für ", 14},
                {" Schule und Elternhaus ", 47},
                {" bietet  ZORBIX  in jedem Lernbereich:", 14}});
  WriteRow(17, {{"Einführende ", 14},
                {" Lehrtexte ", 31},
                {" [ mit Datei THEMEN.ASC im aktuellen Verzeichnis ]", 14}});
  WriteRow(18, {{"Beispielhafte ", 14},
                {" Rechenfunktionen ", 31},
                {" zur  Demo, Simulation  und  Vertiefung.", 14}});
  WriteRow(19, {{"Bewertbare,flexible ", 14},
                {" Trainingseinheiten ", 31},
                {" zur Steigerung der Rechenfertigkeit.", 14}});
  WriteRow(20, {{"In  ausgewählten  Fällen ", 14},
                {" Teacher - Module ", 31},
                {" zum Erlernen von Grundtechniken.", 14}});
  WriteRow(21,
           {{"Kurz:    ", 14}, {"   Mit  ZORBIX  hast Du Spaß und Erfolg beim Rechnen !   ", 47}});

  kit::Write(kit::InlineAttr(112));
  kit::BlankRun(3, 22, 76);
  kit::BlankRun(3, 23, 76);
  kit::Write(kit::InlineAt(66, 22), "Version 4.8");
}

}  // namespace

void Greeting() {
  DrawGreeting();
  platform::SeedRandomFromClock();
  kit::Write(kit::InlineAttr(15));
  kit::StatusLine(" W e i t e r  mit . . . <TASTE>");
  const kit::KeyPress key = kit::ReadKeyPress();
  if (key.IsScan(kit::kScanF2)) {
    kit::Write(kit::InlineAt(65, 2), "<ESC> = MENUE");
    kit::ShowLesson("INFO.ASC", 1);
  }
}

}  // namespace zorbix
