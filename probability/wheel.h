// The wheel of fortune: equal sectors distributed over fields, shared by the wheel
// simulation and the game booth.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace probability {

constexpr int kMostFields = 24;
constexpr int kFewestSectors = 2;
constexpr int kMostSectors = 1000;

struct Wheel {
  int sectors = 0;
  // The last sector of each field: field k (1..F) has the sectors
  // lastSector[k - 2] + 1 .. lastSector[k - 1].
  std::vector<int> lastSector;

  int Fields() const { return static_cast<int>(lastSector.size()); }
  int FirstSector(int field) const { return field == 1 ? 1 : lastSector[field - 2] + 1; }
  int SectorCount(int field) const { return lastSector[field - 1] - FirstSector(field) + 1; }
  // The ideal probability of a field: its share of the sectors.
  double Ideal(int field) const { return static_cast<double>(SectorCount(field)) / sectors; }
};

// The lines of the set-up panels of the wheel simulation and the booth.
constexpr std::string_view kSetUpFirstLine =
    "Zuerst wird das Rad in gleichgroße Sektoren aufgeteilt. Dann werden";
constexpr std::string_view kSetUpSecondLine =
    "alle Sektoren auf maximal 24 Felder des Glücksrades verteilt.";

// The field 1..F whose sector range holds sector s (1..sectors), by halving search.
int FindField(const Wheel& wheel, int sector);

// Spins the wheel once with the program's random numbers: the field hit.
int SpinWheel(const Wheel& wheel);

// Asks for the sectors and distributes them over the fields, on the screen the caller
// has prepared: "Anzahl der Sektoren (2..1000):", then field by field in a scrolling
// list under the header bar (" Sektorenwahl für ... Sektoren" followed by
// headerTrailingBlanks blanks) until no sector is left; the 24th field takes what is
// left. Nothing for Esc at the sector question.
std::optional<Wheel> EnterWheel(int headerTrailingBlanks);

}  // namespace probability
